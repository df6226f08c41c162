<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>TAVLO</name>
    <message>
        <source>TAVLO
Tanda tangan digital
dengan RSA dan MD5

Dibuat oleh
TAVLO developers

Bilangan bulat desimal
sepanjang apa pun

Perangkat lunak bebas
dengan lisensi MIT

Ringkasan pesan MD5
(RFC 1321)

Untuk belajar kriptografi</source>
        <translation>TAVLO
Digital signatures
with RSA and MD5

Made by
TAVLO developers

Decimal integers
of any length

Free software
under the MIT licence

MD5 message digest
(RFC 1321)

For learning cryptography</translation>
    </message>
    <message>
        <source>About  Digital Signature</source>
        <translation>About  Digital Signature</translation>
    </message>
    <message>
        <source>DIGITAL SIGNATURE</source>
        <translation>DIGITAL SIGNATURE</translation>
    </message>
    <message>
        <source>  RSA Algorithm</source>
        <translation>  RSA Algorithm</translation>
    </message>
    <message>
        <source>MD5 Hash Function</source>
        <translation>MD5 Hash Function</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Pembangkitan Kunci</source>
        <translation>Key Generation</translation>
    </message>
    <message>
        <source>Bilangan prima desimal, hanya angka 0 sampai 9: dibangkitkan dengan tautan di kanan, atau diketik.</source>
        <translation>A decimal prime, digits 0 to 9 only: generated with the link on the right, or typed.</translation>
    </message>
    <message>
        <source>bilangan prima desimal</source>
        <translation>decimal prime</translation>
    </message>
    <message>
        <source>Bangkitkan &amp;p</source>
        <translation>Generate &amp;p</translation>
    </message>
    <message>
        <source>Bangkitkan &amp;q</source>
        <translation>Generate &amp;q</translation>
    </message>
    <message>
        <source>Bangkitkan kunci publik</source>
        <translation>Generate public key</translation>
    </message>
    <message>
        <source>Bangkitkan kunci privat</source>
        <translation>Generate private key</translation>
    </message>
    <message>
        <source>Digit</source>
        <translation>Digits</translation>
    </message>
    <message>
        <source>Nilai p</source>
        <translation>Value p</translation>
    </message>
    <message>
        <source>Nilai q</source>
        <translation>Value q</translation>
    </message>
    <message>
        <source>Kunci publik</source>
        <translation>Public key</translation>
    </message>
    <message>
        <source>Kunci privat</source>
        <translation>Private key</translation>
    </message>
    <message>
        <source>Nilai n</source>
        <translation>Value n</translation>
    </message>
    <message>
        <source>Batal</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Save to File</source>
        <translation>Save to File</translation>
    </message>
    <message>
        <source>Kunci Privat (*.pri)|*.pri|File Teks (*.txt)|*.txt|Semua File (*.*)|*.*</source>
        <translation>Private Key (*.pri)|*.pri|Text Files (*.txt)|*.txt|All Files (*.*)|*.*</translation>
    </message>
    <message>
        <source>Kunci Publik (*.pub)|*.pub|File Teks (*.txt)|*.txt|Semua File (*.*)|*.*</source>
        <translation>Public Key (*.pub)|*.pub|Text Files (*.txt)|*.txt|All Files (*.*)|*.*</translation>
    </message>
    <message>
        <source>Isi nilai p dan nilai q terlebih dahulu.</source>
        <translation>Fill in value p and value q first.</translation>
    </message>
    <message>
        <source>Bangkitkan kunci publik terlebih dahulu.</source>
        <translation>Generate the public key first.</translation>
    </message>
    <message>
        <source>Banyak digit desimal p, q dan e: bilangan bulat %1 sampai %2.</source>
        <translation>How many decimal digits p, q and e have: a whole number from %1 to %2.</translation>
    </message>
    <message>
        <source>Berkas kunci publik &quot;%1&quot; adalah berkas kunci privat yang baru disimpan; pilih berkas lain.</source>
        <translation>The public key file &quot;%1&quot; is the private key file just saved; choose another file.</translation>
    </message>
    <message>
        <source>Dokumen memuat karakter yang tidak dapat disimpan.</source>
        <translation>The document holds characters that cannot be saved.</translation>
    </message>
    <message>
        <source>%1 masih kosong.</source>
        <translation>%1 is still empty.</translation>
    </message>
    <message>
        <source>Modulus n: bilangan bulat desimal dari paling sedikit 2 digit, hanya angka 0 sampai 9; baris pertama file kunci.</source>
        <translation>Modulus n: a decimal integer of at least 2 digits, digits 0 to 9 only; the first line of the key file.</translation>
    </message>
    <message>
        <source>angka desimal, atau Load Kunci</source>
        <translation>decimal digits, or Load Key</translation>
    </message>
    <message>
        <source>Load Kunci </source>
        <translation>Load Key </translation>
    </message>
    <message>
        <source>Konfirmasi Simpan</source>
        <translation>Confirm Save As</translation>
    </message>
    <message>
        <source>%1 sudah ada.
Apakah Anda ingin menggantinya?</source>
        <translation>%1 already exists.
Do you want to replace it?</translation>
    </message>
    <message>
        <source>&amp;Ya</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Tidak</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Cryptography - TAVLO -  digital signature</source>
        <translation>Cryptography - TAVLO -  digital signature</translation>
    </message>
    <message>
        <source>Cryptography  -</source>
        <translation>Cryptography  -</translation>
    </message>
    <message>
        <source>digital signature  </source>
        <translation>digital signature  </translation>
    </message>
    <message>
        <source>       Arsip</source>
        <translation>       File</translation>
    </message>
    <message>
        <source>       Tanda Tangan</source>
        <translation>       Signature</translation>
    </message>
    <message>
        <source>       Kunci</source>
        <translation>       Keys</translation>
    </message>
    <message>
        <source>       Bantuan</source>
        <translation>       Help</translation>
    </message>
    <message>
        <source>File Input</source>
        <translation>File Input</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>TAVLO - tanda tangan digital dengan RSA dan MD5</source>
        <translation>TAVLO - digital signatures with RSA and MD5</translation>
    </message>
    <message>
        <source>Dibuat oleh TAVLO developers</source>
        <translation>Made by TAVLO developers</translation>
    </message>
    <message>
        <source>Untuk belajar dan mengajar kriptografi</source>
        <translation>For learning and teaching cryptography</translation>
    </message>
    <message>
        <source>File Teks|*.txt; *.pas; *.c; *.cpp; *.bas;*.dsf;*.html;*.htm;*.php;*.asp|Semua File (*.*)|*.*</source>
        <translation>Text Files|*.txt; *.pas; *.c; *.cpp; *.bas;*.dsf;*.html;*.htm;*.php;*.asp|All Files (*.*)|*.*</translation>
    </message>
    <message>
        <source>File Digital Signatures (*.dsf)|*.dsf|File Teks (*.txt)|*.txt|Semua File (*.*)|*.*</source>
        <translation>Digital Signature Files (*.dsf)|*.dsf|Text Files (*.txt)|*.txt|All Files (*.*)|*.*</translation>
    </message>
    <message>
        <source>Dokumen ini berukuran 1 MiB atau lebih, jadi ditampilkan hanya untuk dibaca agar jendela tetap cepat. Tanda tangan, otentikasi, ekstraksi dan Save As tetap memakai seluruh isinya.</source>
        <translation>This document is 1 MiB or larger, so it is shown read-only to keep the window fast. Signature, authentication, extraction and Save As still use all of it.</translation>
    </message>
    <message>
        <source>Membuka dokumen...</source>
        <translation>Opening the document...</translation>
    </message>
    <message>
        <source>Menyimpan dokumen...</source>
        <translation>Saving the document...</translation>
    </message>
    <message>
        <source>Mengekstraksi...</source>
        <translation>Extracting...</translation>
    </message>
    <message>
        <source>Pengujian Otentikasi</source>
        <translation>Authentication Test</translation>
    </message>
    <message>
        <source>Otentikasi</source>
        <translation>Authentication</translation>
    </message>
    <message>
        <source>Kunci Public (*.pub)|*.pub|Semua File (*.*)|*.*</source>
        <translation>Public Key (*.pub)|*.pub|All Files (*.*)|*.*</translation>
    </message>
    <message>
        <source>Kunci publik: eksponen e, bilangan bulat desimal, hanya angka 0 sampai 9; baris kedua file .pub.</source>
        <translation>Public key: exponent e, a decimal integer, digits 0 to 9 only; the second line of the .pub file.</translation>
    </message>
    <message>
        <source>Menguji otentikasi...</source>
        <translation>Testing authentication...</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Otentikasi berhasil!</source>
        <translation>Authentication succeeded!</translation>
    </message>
    <message>
        <source>Otentikasi gagal, ada perubahan pada file!</source>
        <translation>Authentication failed, the file has been changed!</translation>
    </message>
    <message>
        <source>  File Result</source>
        <translation>  File Result</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>File Output</source>
        <translation>File Output</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Save File</translation>
    </message>
    <message>
        <source>Menyimpan file...</source>
        <translation>Saving the file...</translation>
    </message>
    <message>
        <source>Pemberian Tanda Tangan</source>
        <translation>Add Signature</translation>
    </message>
    <message>
        <source>Tanda Tangani</source>
        <translation>Sign</translation>
    </message>
    <message>
        <source>Kunci Privat (*.pri)|*.pri|Semua File (*.*)|*.*</source>
        <translation>Private Key (*.pri)|*.pri|All Files (*.*)|*.*</translation>
    </message>
    <message>
        <source>Kunci privat: eksponen d, bilangan bulat desimal, hanya angka 0 sampai 9; baris kedua file .pri.</source>
        <translation>Private key: exponent d, a decimal integer, digits 0 to 9 only; the second line of the .pri file.</translation>
    </message>
    <message>
        <source>Menandatangani dokumen...</source>
        <translation>Signing the document...</translation>
    </message>
    <message>
        <source>      Buka</source>
        <translation>      Open</translation>
    </message>
    <message>
        <source>      Tutup</source>
        <translation>      Close</translation>
    </message>
    <message>
        <source>      Keluar</source>
        <translation>      Exit</translation>
    </message>
    <message>
        <source>      Pemberian Tanda Tangan</source>
        <translation>      Add Signature</translation>
    </message>
    <message>
        <source>      Pengujian Otentikasi</source>
        <translation>      Authentication Test</translation>
    </message>
    <message>
        <source>      Ekstraksi Dokumen</source>
        <translation>      Extract Document</translation>
    </message>
    <message>
        <source>      Ekstraksi Tanda Tangan</source>
        <translation>      Extract Signature</translation>
    </message>
    <message>
        <source>      Pembangkitan Kunci</source>
        <translation>      Key Generation</translation>
    </message>
    <message>
        <source>      Perihal</source>
        <translation>      About</translation>
    </message>
    <message>
        <source>TAVLO menandatangani dokumen dengan RSA dan MD5 dan menguji dokumen bertanda tangan (.dsf), untuk belajar.</source>
        <translation>TAVLO signs documents with RSA and MD5 and verifies signed documents (.dsf), for learning.</translation>
    </message>
    <message>
        <source>hanya menampilkan galat dan peringatan keamanan</source>
        <translation>say nothing but errors and security warnings</translation>
    </message>
    <message>
        <source>menampilkan setiap langkah yang dikerjakan pada keluaran galat</source>
        <translation>say what is done, step by step, on standard error</translation>
    </message>
    <message>
        <source>Status keluar: 0 selesai (explain verify: tanda tangan sah), 1 explain verify: dokumen atau tanda tangan berubah, 2 kesalahan penggunaan atau kesalahan lain, 3 crack: batas waktu tercapai, 4 crack: serangan selesai tanpa menemukan apa pun (--method clock: kunci tidak dibuat oleh pembangkit jam; --batch: tidak ada bilangan prima bersama).
</source>
        <translation>Exit status: 0 done (explain verify: the signature holds), 1 explain verify: the document or signature changed, 2 a usage error or any other error, 3 crack: the time limit was reached, 4 crack: the attacks ended without finding anything (--method clock: the key was not made by the clock generator; --batch: no shared prime).
</translation>
    </message>
    <message>
        <source>%1 (lihat %2 --help)</source>
        <translation>%1 (see %2 --help)</translation>
    </message>
    <message>
        <source>Status keluar: 0 selesai, 2 kesalahan penggunaan atau kesalahan lain (satu baris pada keluaran galat).</source>
        <translation>Exit status: 0 done, 2 a usage error or any other error (one line on standard error).</translation>
    </message>
    <message>
        <source>masukan standar</source>
        <translation>standard input</translation>
    </message>
    <message>
        <source>keluaran standar</source>
        <translation>standard output</translation>
    </message>
    <message>
        <source>Membangkitkan bilangan prima acak p dan q dengan N digit, lalu kunci publik (n, e) dan kunci privat (n, d). Kedua berkas ditulis sampai selesai sebelum berkas lama diganti; kunci privat hanya dapat dibaca pemiliknya. Kunci tidak pernah ditulis ke keluaran standar.</source>
        <translation>Generates random primes p and q of N digits, then the public key (n, e) and the private key (n, d). Both files are written completely before the old ones are replaced; only its owner may read the private key. A key is never written to standard output.</translation>
    </message>
    <message>
        <source>banyaknya digit p dan q (3 sampai 1000; dengan --weak sampai 300)</source>
        <translation>how many digits p and q have (3 to 1000; with --weak up to 300)</translation>
    </message>
    <message>
        <source>sumber bilangan acak: system, sumber acak aman sistem operasi; clock, pembangkit yang diseed dengan jam, yang kuncinya dapat dihitung ulang dari kunci publik (crack --method clock)</source>
        <translation>the source of random numbers: system, the operating system&apos;s secure random source; clock, a generator seeded with the clock, whose keys can be computed again from the public key (crack --method clock)</translation>
    </message>
    <message>
        <source>kunci yang lemah dengan sengaja: close (p dan q berdekatan), smooth (p - 1 mulus), small-d (d kecil), shared (banyak kunci, sebagian berbagi bilangan prima)</source>
        <translation>a key weak on purpose: close (p and q close together), smooth (p - 1 smooth), small-d (small d), shared (many keys, some sharing a prime)</translation>
    </message>
    <message>
        <source>--weak shared: banyaknya pasangan kunci (2 sampai 10000)</source>
        <translation>--weak shared: how many key pairs (2 to 10000)</translation>
    </message>
    <message>
        <source>--weak shared: folder tempat DIR/k001.pri, DIR/k001.pub, ... ditulis</source>
        <translation>--weak shared: the folder that DIR/k001.pri, DIR/k001.pub, ... are written to</translation>
    </message>
    <message>
        <source>berkas kunci privat yang ditulis (wajib, kecuali --weak shared)</source>
        <translation>the private key file to write (required, except with --weak shared)</translation>
    </message>
    <message>
        <source>berkas kunci publik yang ditulis (wajib, kecuali --weak shared)</source>
        <translation>the public key file to write (required, except with --weak shared)</translation>
    </message>
    <message>
        <source>Menandatangani DOCUMENT dengan kunci privat: digest MD5 dokumen, lalu RSA dengan d. Dokumen bertanda tangan ditulis ke OUTPUT.</source>
        <translation>Signs DOCUMENT with the private key: the document&apos;s MD5 digest, then RSA with d. The signed document is written to OUTPUT.</translation>
    </message>
    <message>
        <source>berkas kunci privat (wajib; berkas biasa)</source>
        <translation>the private key file (required; a regular file)</translation>
    </message>
    <message>
        <source>dokumen bertanda tangan yang ditulis; &quot;-&quot; untuk keluaran standar, yang tidak ditulis utuh-atau-tidak-sama-sekali</source>
        <translation>the signed document to write; &quot;-&quot; for standard output, which is not written whole-or-not-at-all</translation>
    </message>
    <message>
        <source>dokumen yang ditandatangani; &quot;-&quot; untuk masukan standar, yang memerlukan -o</source>
        <translation>the document to sign; &quot;-&quot; for standard input, which needs -o</translation>
    </message>
    <message>
        <source>Menguji tanda tangan dokumen bertanda tangan SIGNED dengan kunci publik dan mencetak keputusannya: &quot;Otentikasi berhasil!&quot; atau &quot;Otentikasi gagal, ada perubahan pada file!&quot;.</source>
        <translation>Tests the signature of the signed document SIGNED with the public key and prints the verdict: &quot;Authentication succeeded!&quot; or &quot;Authentication failed, the file has been changed!&quot;.</translation>
    </message>
    <message>
        <source>berkas kunci publik (wajib; berkas biasa)</source>
        <translation>the public key file (required; a regular file)</translation>
    </message>
    <message>
        <source>dokumen bertanda tangan; &quot;-&quot; untuk masukan standar</source>
        <translation>the signed document; &quot;-&quot; for standard input</translation>
    </message>
    <message>
        <source>Status keluar: 0 tanda tangan sah, 1 dokumen atau tanda tangan berubah, 2 kesalahan penggunaan atau kesalahan lain (satu baris pada keluaran galat).</source>
        <translation>Exit status: 0 the signature holds, 1 the document or signature changed, 2 a usage error or any other error (one line on standard error).</translation>
    </message>
    <message>
        <source>Menulis bagian dokumen (--document) atau bagian tanda tangan (--signature) dari SIGNED, tanpa menambah baris baru.</source>
        <translation>Writes the document part (--document) or the signature part (--signature) of SIGNED, adding no line break.</translation>
    </message>
    <message>
        <source>menulis bagian dokumen</source>
        <translation>write the document part</translation>
    </message>
    <message>
        <source>menulis bagian tanda tangan</source>
        <translation>write the signature part</translation>
    </message>
    <message>
        <source>berkas yang ditulis; &quot;-&quot; untuk keluaran standar</source>
        <translation>the file to write; &quot;-&quot; for standard output</translation>
    </message>
    <message>
        <source>Penggunaan:
  tavlo-cli keygen [--digits N] [--random system|clock] --private FILE.pri --public FILE.pub
  tavlo-cli keygen [--digits N] --weak close|smooth|small-d --private FILE.pri --public FILE.pub
  tavlo-cli keygen [--digits N] --weak shared --count N --dir DIR
  tavlo-cli sign --key FILE.pri [-o OUTPUT] DOCUMENT
  tavlo-cli verify --key FILE.pub SIGNED
  tavlo-cli extract (--document | --signature) [-o OUTPUT] SIGNED
  tavlo-cli explain sign --key FILE.pri [--json] [--html OUT.html] DOCUMENT
  tavlo-cli explain verify --key FILE.pub [--json] [--html OUT.html] SIGNED
  tavlo-cli crack --key FILE.pub [--method auto|fermat|p-1|wiener|rho|clock] [--bound B]
                  [--around TIME [--minutes M]] [--private OUT.pri] [--seconds S] [--json]
                  [--html OUT.html]
  tavlo-cli crack --batch FILE.pub|DIR... [--private-dir DIR] [--json] [--html OUT.html]
  tavlo-cli crack --table [--max-digits N] [--json]
  tavlo-cli forge --codebook DIR --key FILE.pub -o OUT.dsf [--max-variants N] DOCUMENT
  tavlo-cli forge --multiply --key FILE.pub SIGNED
  tavlo-cli export --pem --key FILE [--public-key FILE.pub] [-o OUT.pem]
  tavlo-cli import KEY.pem [--private FILE.pri] --public FILE.pub
  tavlo-cli worksheet -o OUT.html [--seed S] [--blank LIST] [--answers] [--inputs DIR]
  tavlo-cli hash compare [--changes N] [--json] A B
  tavlo-cli hash birthday --bits K [--json] A B
  tavlo-cli collide --prefix DOCUMENT [--threads N] [--seconds S] [--first-block HEX]
                    [--key FILE.pri --public-key FILE.pub] [--json] [--html OUT.html] A B
  tavlo-cli PERINTAH --help
  tavlo-cli --version

--lang id|en  teks dalam bahasa Indonesia atau Inggris; bawaannya bahasa sistem. Status
         keluar dan keluaran --json sama dalam setiap bahasa.

keygen   Membangkitkan p dan q acak dengan N digit (bawaan 3, minimal 3), lalu kunci
         publik (n, e) dan kunci privat (n, d). Kunci privat hanya dapat dibaca pemiliknya.
         Bilangan acaknya dari sumber acak aman sistem (--random system, bawaan);
         --random clock memakai pembangkit jam, yang kuncinya dapat dihitung ulang.
         --weak membuat kunci yang lemah dengan sengaja, untuk serangan yang
         memecahkannya: close (p dan q berdekatan: Fermat), smooth (p - 1 mulus: p - 1
         Pollard), small-d (d kecil: Wiener), shared (N pasang kunci DIR/k001.pri,
         DIR/k001.pub, ..., sebagian memakai bilangan prima bersama: crack --batch).
sign     Menandatangani DOCUMENT dengan kunci privat; hasilnya ditulis ke OUTPUT
         (bawaan: DOCUMENT.dsf).
verify   Menguji tanda tangan dokumen SIGNED dengan kunci publik. Status keluar 0 bila
         berhasil, 1 bila dokumen atau tanda tangan berubah, 2 bila terjadi kesalahan.
extract  Menulis bagian dokumen atau bagian tanda tangan dari SIGNED ke OUTPUT
         (bawaan: keluaran standar), tanpa menambah baris baru.
explain  Menunjukkan setiap langkah penandatanganan atau pengujian dengan nilai sebenarnya;
         --html juga menulisnya sebagai halaman yang dapat dicetak (crack juga).
crack    Memecahkan kunci publik: apa yang dibocorkannya sendiri, Wiener, Fermat, p - 1,
         lalu memfaktorkan n (--method memilih satu serangan; clock memutar ulang
         pembangkit jam); --batch mencari bilangan prima bersama banyak kunci; --table
         membuat tabel waktunya. Status keluar 3 bila batas waktu tercapai, 4 bila
         serangan selesai tanpa menemukan apa pun.
forge    Memalsukan tanda tangan tanpa kunci privat, dari buku kode potongan dan token
         dokumen bertanda tangan (--codebook), atau menunjukkan bahwa token dapat dikalikan
         (--multiply). Status keluar 4 bila tidak ada varian yang dapat ditandatangani.
export   Menulis kunci sebagai PEM standar untuk openssl.
import   Membaca kunci PEM buatan openssl ke berkas kunci TAVLO.
worksheet Menulis lembar kerja latihan RSA (Euclid, kuadrat dan kali, token, keputusan)
         untuk seed seorang siswa; --answers mengisinya, --inputs menulis berkasnya.
hash     compare: MD5 dua berkas, bit yang berbeda, dan efek longsoran atas banyak
         perubahan satu bit; birthday: dua dokumen yang K bit pertama digestnya sama.
collide  Dua dokumen berbeda yang diawali DOCUMENT dengan satu digest MD5, sehingga satu
         tanda tangan berlaku untuk keduanya. Status keluar 3 bila --seconds tercapai.

Setiap perintah punya --help sendiri dan menerima -q (hanya galat dan peringatan keamanan)
serta -v (setiap langkah pada keluaran galat). DOCUMENT atau SIGNED berupa &quot;-&quot; dibaca dari
masukan standar, OUTPUT berupa &quot;-&quot; ditulis ke keluaran standar (tidak utuh-atau-tidak-sama-
sekali seperti berkas). Dengan &quot;-&quot; sebagai DOCUMENT, sign memerlukan -o. Berkas kunci
selalu berkas biasa, dan keygen tidak pernah menulis kunci ke keluaran standar.

Keluaran tidak boleh berupa salah satu masukan perintah (berkas kunci, dokumen, dokumen
bertanda tangan) atau keluaran lainnya, dengan nama apa pun. keygen menulis kedua berkas
kunci sampai selesai sebelum mengganti berkas lama; bila gagal, keduanya tetap seperti
semula. Bila verify gagal dan tanda tangan tidak menghasilkan digest, baris kedua pada
keluaran galat menyebut kemungkinan kunci yang salah; status keluar tetap 1.

Setiap jeda baris dokumen dibaca sebagai CR LF dan teks berakhir pada byte NUL pertama,
seperti di jendela TAVLO.
</source>
        <translation>Usage:
  tavlo-cli keygen [--digits N] [--random system|clock] --private FILE.pri --public FILE.pub
  tavlo-cli keygen [--digits N] --weak close|smooth|small-d --private FILE.pri --public FILE.pub
  tavlo-cli keygen [--digits N] --weak shared --count N --dir DIR
  tavlo-cli sign --key FILE.pri [-o OUTPUT] DOCUMENT
  tavlo-cli verify --key FILE.pub SIGNED
  tavlo-cli extract (--document | --signature) [-o OUTPUT] SIGNED
  tavlo-cli explain sign --key FILE.pri [--json] [--html OUT.html] DOCUMENT
  tavlo-cli explain verify --key FILE.pub [--json] [--html OUT.html] SIGNED
  tavlo-cli crack --key FILE.pub [--method auto|fermat|p-1|wiener|rho|clock] [--bound B]
                  [--around TIME [--minutes M]] [--private OUT.pri] [--seconds S] [--json]
                  [--html OUT.html]
  tavlo-cli crack --batch FILE.pub|DIR... [--private-dir DIR] [--json] [--html OUT.html]
  tavlo-cli crack --table [--max-digits N] [--json]
  tavlo-cli forge --codebook DIR --key FILE.pub -o OUT.dsf [--max-variants N] DOCUMENT
  tavlo-cli forge --multiply --key FILE.pub SIGNED
  tavlo-cli export --pem --key FILE [--public-key FILE.pub] [-o OUT.pem]
  tavlo-cli import KEY.pem [--private FILE.pri] --public FILE.pub
  tavlo-cli worksheet -o OUT.html [--seed S] [--blank LIST] [--answers] [--inputs DIR]
  tavlo-cli hash compare [--changes N] [--json] A B
  tavlo-cli hash birthday --bits K [--json] A B
  tavlo-cli collide --prefix DOCUMENT [--threads N] [--seconds S] [--first-block HEX]
                    [--key FILE.pri --public-key FILE.pub] [--json] [--html OUT.html] A B
  tavlo-cli COMMAND --help
  tavlo-cli --version

--lang id|en  Indonesian or English texts; by default the system&apos;s language. Exit
         statuses and --json output are the same in every language.

keygen   Generates random p and q of N digits (default 3, at least 3), then the public
         key (n, e) and the private key (n, d). Only its owner may read the private key.
         The random numbers come from the system&apos;s secure random source (--random system,
         the default); --random clock uses the clock generator, whose keys can be computed
         again. --weak makes a key weak on purpose, for the attack that breaks it: close
         (p and q close together: Fermat), smooth (p - 1 smooth: Pollard&apos;s p - 1), small-d
         (small d: Wiener), shared (N key pairs DIR/k001.pri, DIR/k001.pub, ..., some of
         them sharing a prime: crack --batch).
sign     Signs DOCUMENT with the private key; the result goes to OUTPUT
         (default: DOCUMENT.dsf).
verify   Tests the signature of the signed document SIGNED with the public key. Exit
         status 0 when it holds, 1 when the document or the signature changed, 2 on an error.
extract  Writes the document part or the signature part of SIGNED to OUTPUT
         (default: standard output), adding no line break.
explain  Shows every step of signing or verification with its real values; --html also
         writes it as a printable page (crack too).
crack    Breaks a public key: what it gives away itself, Wiener, Fermat, p - 1, then
         factoring n (--method chooses one attack; clock replays the clock generator);
         --batch looks for primes shared by many keys; --table makes a table of its times.
         Exit status 3 when the time limit is reached, 4 when the attacks end without
         finding anything.
forge    Forges a signature without the private key, from a code book of pieces and tokens
         of signed documents (--codebook), or shows that tokens can be multiplied
         (--multiply). Exit status 4 when no variant can be signed.
export   Writes a key as standard PEM for openssl.
import   Reads a PEM key made by openssl into TAVLO key files.
worksheet Writes an RSA exercise worksheet (Euclid, square and multiply, tokens, verdict)
         for one student&apos;s seed; --answers fills it in, --inputs writes its files.
hash     compare: the MD5 of two files, the bits that differ, and the avalanche over many
         one-bit changes; birthday: two documents whose digests agree in their first K bits.
collide  Two different documents that begin with DOCUMENT and have one MD5 digest, so that one
         signature holds for both. Exit status 3 when --seconds is reached.

Every command has its own --help and takes -q (only errors and security warnings) and -v
(every step on standard error). A DOCUMENT or SIGNED of &quot;-&quot; is read from standard input, an
OUTPUT of &quot;-&quot; is written to standard output (not whole-or-not-at-all as a file is). With &quot;-&quot;
as DOCUMENT, sign needs -o. Key files are always regular files, and keygen never writes a key
to standard output.

An output may be none of the command&apos;s inputs (key file, document, signed document) nor its
other output, under any name. keygen writes both key files completely before it replaces the
old ones; when it fails, both stay as they were. When verify fails and the signature gives no
digest, a second line on standard error names a probably wrong key; the exit status stays 1.

Every line break of a document is read as CR LF and the text ends at its first NUL byte, as
in TAVLO&apos;s window.
</translation>
    </message>
    <message>
        <source>Tampilkan &amp;Jalan</source>
        <translation>Show the &amp;Road</translation>
    </message>
    <message>
        <source>Jalan</source>
        <translation>Road</translation>
    </message>
    <message>
        <source>Simpan sebagai &amp;HTML...</source>
        <translation>Save As &amp;HTML...</translation>
    </message>
    <message>
        <source>Simpan sebagai &amp;PDF...</source>
        <translation>Save As &amp;PDF...</translation>
    </message>
    <message>
        <source>&amp;Cetak...</source>
        <translation>&amp;Print...</translation>
    </message>
    <message>
        <source>&amp;Tutup</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Halaman HTML (*.html)|*.html|Semua File (*.*)|*.*</source>
        <translation>HTML Pages (*.html)|*.html|All Files (*.*)|*.*</translation>
    </message>
    <message>
        <source>Dokumen PDF (*.pdf)|*.pdf|Semua File (*.*)|*.*</source>
        <translation>PDF Documents (*.pdf)|*.pdf|All Files (*.*)|*.*</translation>
    </message>
    <message>
        <source>%1 %2 adalah %3 %4; pilih berkas lain</source>
        <translation>%1 %2 is %3 %4; choose another file</translation>
    </message>
    <message>
        <source>keluaran</source>
        <translation>the output</translation>
    </message>
    <message>
        <source>opsi %1 memerlukan berkas biasa, bukan masukan atau keluaran standar</source>
        <translation>option %1 needs a regular file, not standard input or output</translation>
    </message>
    <message>
        <source>Tidak dapat menulis ke keluaran standar.</source>
        <translation>Cannot write to standard output.</translation>
    </message>
    <message>
        <source>menulis %1 byte ke %2</source>
        <translation>writing %1 bytes to %2</translation>
    </message>
    <message>
        <source>membaca kunci dari %1</source>
        <translation>reading the key from %1</translation>
    </message>
    <message>
        <source>p dan q berdekatan; metode Fermat memecahkannya seketika: tavlo-cli crack --method fermat --key %1</source>
        <translation>p and q are close together; Fermat&apos;s method breaks it at once: tavlo-cli crack --method fermat --key %1</translation>
    </message>
    <message>
        <source>p - 1 hanya terdiri dari bilangan prima di bawah 10000; metode p - 1 Pollard memecahkannya: tavlo-cli crack --method p-1 --key %1</source>
        <translation>p - 1 is made of primes below 10000 only; Pollard&apos;s p - 1 method breaks it: tavlo-cli crack --method p-1 --key %1</translation>
    </message>
    <message>
        <source>eksponen privat d di bawah n^(1/4) / 3; serangan Wiener memecahkannya: tavlo-cli crack --method wiener --key %1</source>
        <translation>the private exponent d is below n^(1/4) / 3; Wiener&apos;s attack breaks it: tavlo-cli crack --method wiener --key %1</translation>
    </message>
    <message>
        <source>peringatan: kunci lemah dengan sengaja: %1</source>
        <translation>warning: a key weak on purpose: %1</translation>
    </message>
    <message>
        <source>--count harus 2 sampai %1, bukan %2</source>
        <translation>--count must be 2 to %1, not %2</translation>
    </message>
    <message>
        <source>folder %1 tidak ada</source>
        <translation>the folder %1 does not exist</translation>
    </message>
    <message>
        <source>%1 pasang kunci, %2 di antaranya memakai bilangan prima bersama kunci lain; gcd kedua n memecahkan keduanya: tavlo-cli crack --batch %3</source>
        <translation>%1 key pairs, %2 of them sharing a prime with another key; the gcd of the two n breaks both: tavlo-cli crack --batch %3</translation>
    </message>
    <message>
        <source>berkas kunci privat</source>
        <translation>the private key file</translation>
    </message>
    <message>
        <source>berkas kunci publik</source>
        <translation>the public key file</translation>
    </message>
    <message>
        <source>opsi %1 hanya untuk --weak shared</source>
        <translation>option %1 is for --weak shared only</translation>
    </message>
    <message>
        <source>--weak membuat bilangan prima sampai %1 digit</source>
        <translation>--weak makes primes of up to %1 digits</translation>
    </message>
    <message>
        <source>opsi %1 tidak dipakai bersama --weak shared, yang menulis ke --dir</source>
        <translation>option %1 is not used with --weak shared, which writes to --dir</translation>
    </message>
    <message>
        <source>jenis kunci lemah tidak dikenal: %1 (close, smooth, small-d atau shared)</source>
        <translation>unknown kind of weak key: %1 (close, smooth, small-d or shared)</translation>
    </message>
    <message>
        <source>sumber acak tidak dikenal: %1 (system atau clock)</source>
        <translation>unknown random source: %1 (system or clock)</translation>
    </message>
    <message>
        <source>peringatan: kunci ini dibuat dengan pembangkit jam, yang diseed dengan milidetik sejak tengah malam UTC; siapa pun yang memegang kunci publiknya dapat menghitung ulang kunci privatnya: tavlo-cli crack --method clock --key %1</source>
        <translation>warning: this key was made with the clock generator, seeded with the milliseconds since midnight UTC; anyone who holds its public key can compute its private key again: tavlo-cli crack --method clock --key %1</translation>
    </message>
    <message>
        <source>mencari bilangan prima p dengan %1 digit</source>
        <translation>looking for a prime p of %1 digits</translation>
    </message>
    <message>
        <source>mencari bilangan prima q dengan %1 digit</source>
        <translation>looking for a prime q of %1 digits</translation>
    </message>
    <message>
        <source>n = p * q memiliki %1 digit; menghitung d</source>
        <translation>n = p * q has %1 digits; computing d</translation>
    </message>
    <message>
        <source>menulis kunci privat ke %1 dan kunci publik ke %2</source>
        <translation>writing the private key to %1 and the public key to %2</translation>
    </message>
    <message>
        <source>dengan &quot;-&quot; sebagai DOCUMENT nama keluaran tidak dapat diturunkan: berikan -o OUTPUT, atau -o - untuk keluaran standar</source>
        <translation>with &quot;-&quot; as DOCUMENT no output name can be derived: give -o OUTPUT, or -o - for standard output</translation>
    </message>
    <message>
        <source>berkas kunci</source>
        <translation>the key file</translation>
    </message>
    <message>
        <source>dokumen</source>
        <translation>the document</translation>
    </message>
    <message>
        <source>menandatangani %1 (%2 byte setelah jeda baris menjadi CR LF)</source>
        <translation>signing %1 (%2 bytes once line breaks are CR LF)</translation>
    </message>
    <message>
        <source>menandatangani %1 (%2 byte dalam berkas)</source>
        <translation>signing %1 (%2 bytes in the file)</translation>
    </message>
    <message>
        <source>menandatangani %1</source>
        <translation>signing %1</translation>
    </message>
    <message>
        <source>menulis %1 (%2 byte)</source>
        <translation>writing %1 (%2 bytes)</translation>
    </message>
    <message>
        <source>menulis %1</source>
        <translation>writing %1</translation>
    </message>
    <message>
        <source>menguji %1 (%2 byte)</source>
        <translation>verifying %1 (%2 bytes)</translation>
    </message>
    <message>
        <source>menguji %1</source>
        <translation>verifying %1</translation>
    </message>
    <message>
        <source>berikan tepat satu dari --document dan --signature</source>
        <translation>give exactly one of --document and --signature</translation>
    </message>
    <message>
        <source>dokumen bertanda tangan</source>
        <translation>the signed document</translation>
    </message>
    <message>
        <source>memisahkan bagian dokumen dari %1</source>
        <translation>separating the document part from %1</translation>
    </message>
    <message>
        <source>memisahkan bagian tanda tangan dari %1</source>
        <translation>separating the signature part from %1</translation>
    </message>
    <message>
        <source>Tanda tangan digital RSA atas MD5, dari baris perintah.</source>
        <translation>RSA digital signatures over MD5, from the command line.</translation>
    </message>
    <message>
        <source>eksponennya %1 digit, n %2 digit</source>
        <translation>its exponent has %1 digits, n %2 digits</translation>
    </message>
    <message>
        <source>namanya dan ukuran bilangannya: %1</source>
        <translation>its name and the sizes of its numbers: %1</translation>
    </message>
    <message>
        <source>namanya</source>
        <translation>its name</translation>
    </message>
    <message>
        <source>ukuran bilangannya: %1</source>
        <translation>the sizes of its numbers: %1</translation>
    </message>
    <message>
        <source>petunjuk: %1 tampaknya kunci publik (menurut %2), padahal sign memerlukan kunci privat (.pri); perintah tetap dijalankan</source>
        <translation>hint: %1 looks like a public key (by %2), while sign needs a private key (.pri); the command runs all the same</translation>
    </message>
    <message>
        <source>petunjuk: %1 tampaknya kunci privat (menurut %2), padahal verify memerlukan kunci publik (.pub); perintah tetap dijalankan</source>
        <translation>hint: %1 looks like a private key (by %2), while verify needs a public key (.pub); the command runs all the same</translation>
    </message>
    <message>
        <source>masukan standar: %1</source>
        <translation>standard input: %1</translation>
    </message>
    <message>
        <source>membaca %1 byte dari masukan standar</source>
        <translation>reading %1 bytes from standard input</translation>
    </message>
    <message>
        <source>%1: %2 tidak memuat bagian tanda tangan (&lt;ds&gt;TANDA TANGAN&lt;/ds&gt; di awal berkas); baris pertamanya: &apos;%3&apos;</source>
        <translation>%1: %2 holds no signature part (&lt;ds&gt;SIGNATURE&lt;/ds&gt; at the start of the file); its first line: &apos;%3&apos;</translation>
    </message>
    <message>
        <source>tanda tangan tidak menghasilkan digest dengan kunci ini: kemungkinan kuncinya salah atau nilai n ditulis dengan angka 0 di depan, bukan dokumennya yang berubah</source>
        <translation>the signature gives no digest with this key: the key is probably wrong or n was written with leading zeros, rather than the document changed</translation>
    </message>
    <message>
        <source>Status keluar: 0 selesai, 2 kesalahan penggunaan atau kesalahan lain (satu baris pada keluaran galat).
</source>
        <translation>Exit status: 0 done, 2 a usage error or any other error (one line on standard error).
</translation>
    </message>
    <message>
        <source>Status keluar: 0 dua dokumen ditulis, 2 kesalahan penggunaan atau kesalahan lain (satu baris pada keluaran galat), 3 batas waktu --seconds tercapai lebih dulu (blok pertama yang sudah ditemukan disebut pada keluaran galat, untuk --first-block).
</source>
        <translation>Exit status: 0 both documents written, 2 a usage error or any other error (one line on standard error), 3 the --seconds limit came first (the first block already found is named on standard error, for --first-block).
</translation>
    </message>
    <message>
        <source>menulis nilai-nilai sebagai satu objek JSON</source>
        <translation>write the values as one JSON object</translation>
    </message>
    <message>
        <source>Pelajaran MD5: efek longsoran (compare) dan paradoks ulang tahun (birthday).</source>
        <translation>Lessons of MD5: the avalanche effect (compare) and the birthday paradox (birthday).</translation>
    </message>
    <message>
        <source>MD5 dua berkas dan bit yang berbeda, lalu efek longsoran: satu bit A diubah di banyak tempat, dengan banyaknya bit digest yang berubah setiap kali, rata-rata dan simpangan bakunya.</source>
        <translation>The MD5 of two files and the bits that differ, then the avalanche effect: one bit of A changed in many places, with how many digest bits change each time, their mean and their standard deviation.</translation>
    </message>
    <message>
        <source>banyaknya perubahan satu bit pada A, tersebar rata (1 sampai 4096)</source>
        <translation>how many one-bit changes of A, spread evenly (1 to 4096)</translation>
    </message>
    <message>
        <source>berkas pertama</source>
        <translation>the first file</translation>
    </message>
    <message>
        <source>berkas kedua</source>
        <translation>the second file</translation>
    </message>
    <message>
        <source>dokumen pertama yang ditulis</source>
        <translation>the first document written</translation>
    </message>
    <message>
        <source>dokumen kedua yang ditulis</source>
        <translation>the second document written</translation>
    </message>
    <message>
        <source>Mencari dua dokumen yang K bit pertama digest MD5-nya sama dengan metode ulang tahun (titik terbedakan, memori kecil), menulisnya ke A dan B, dan membandingkan banyaknya percobaan dengan 2^(K/2).</source>
        <translation>Looks for two documents whose MD5 digests agree in their first K bits by the birthday method (distinguished points, little memory), writes them to A and B, and compares the number of tries with 2^(K/2).</translation>
    </message>
    <message>
        <source>K, banyaknya bit pertama yang sama (8 sampai 56)</source>
        <translation>K, how many first bits agree (8 to 56)</translation>
    </message>
    <message>
        <source>Dua dokumen berbeda dengan satu digest MD5: keduanya diawali DOCUMENT (dengan spasi sampai kelipatan 64 byte), lalu dua blok 128 byte yang berbeda, tanpa byte 00, 0A dan 0D, dari jalur diferensial Wang dan Yu dengan terowongan Klima dan pencarian blok pertama Stevens, pada semua inti. Tanda tangan A diterima verify untuk B.</source>
        <translation>Two different documents with one MD5 digest: both begin with DOCUMENT (padded with spaces to a multiple of 64 bytes), then two different 128-byte blocks without the bytes 00, 0A and 0D, from Wang and Yu&apos;s differential path with Klima&apos;s tunnels and Stevens&apos;s first-block search, on every core. verify accepts the signature of A for B.</translation>
    </message>
    <message>
        <source>DOCUMENT, awal kedua dokumen</source>
        <translation>DOCUMENT, the start of both documents</translation>
    </message>
    <message>
        <source>banyaknya thread pencarian (1 sampai 1024; bawaan: satu per inti)</source>
        <translation>how many search threads (1 to 1024; default: one per core)</translation>
    </message>
    <message>
        <source>batas waktu dalam detik; status keluar 3 bila tercapai lebih dulu</source>
        <translation>the time limit in seconds; exit status 3 when it comes first</translation>
    </message>
    <message>
        <source>blok pertama A yang sudah ditemukan untuk awalan ini (128 digit heksadesimal): pencarian mulai dari blok kedua</source>
        <translation>the first block of A already found for this prefix (128 hexadecimal digits): the search starts from the second block</translation>
    </message>
    <message>
        <source>kunci privat (.pri): menandatangani A dan menunjukkan bahwa tanda tangannya berlaku juga untuk B</source>
        <translation>a private key (.pri): signs A and shows that its signature holds for B too</translation>
    </message>
    <message>
        <source>kunci publik (.pub) pasangan --key, untuk kedua keputusan</source>
        <translation>the public key (.pub) of --key, for both verdicts</translation>
    </message>
    <message>
        <source>juga menulis jalannya sebagai halaman HTML yang dapat dicetak ke berkas ini</source>
        <translation>also write the road as a printable HTML page to this file</translation>
    </message>
    <message>
        <source>Menunjukkan setiap langkah penandatanganan atau pengujian dengan nilai yang sebenarnya, sama persis dengan sign dan verify.</source>
        <translation>Shows every step of signing or verification with its real values, exactly as sign and verify do.</translation>
    </message>
    <message>
        <source>Jalan tanda tangan DOCUMENT dengan kunci privat: dokumen, digest MD5, 64 digit kode, blok, token, dan baris pertama dokumen bertanda tangan.</source>
        <translation>The road of the signature of DOCUMENT with the private key: the document, the MD5 digest, the 64 code digits, the blocks, the tokens, and the first line of the signed document.</translation>
    </message>
    <message>
        <source>Jalan pengujian SIGNED dengan kunci publik: token, nilainya, digest dari tanda tangan dan dari dokumen berdampingan, lalu keputusan.</source>
        <translation>The road of verifying SIGNED with the public key: the tokens, their values, the digests from the signature and from the document side by side, then the verdict.</translation>
    </message>
    <message>
        <source>berkas kunci privat (.pri)</source>
        <translation>the private key file (.pri)</translation>
    </message>
    <message>
        <source>berkas kunci publik (.pub)</source>
        <translation>the public key file (.pub)</translation>
    </message>
    <message>
        <source>berkas yang dijelaskan; &quot;-&quot; untuk masukan standar</source>
        <translation>the file explained; &quot;-&quot; for standard input</translation>
    </message>
    <message>
        <source>Memecahkan kunci publik. Dengan --key: satu kunci, dengan metode --method (bawaan auto: pertama apa yang dibocorkan kunci publik sendiri, lalu Wiener, Fermat, p - 1, dan akhirnya pembagian percobaan dan rho Pollard): p, q, phi dan d. Dengan --batch: bilangan prima yang dipakai bersama oleh banyak kunci. Dengan --table: tabel waktu pemecahan untuk bilangan prima 3 sampai N digit, dengan perkiraan untuk kunci yang lebih panjang.</source>
        <translation>Breaks a public key. With --key: one key, by the method --method (default auto: first what the public key gives away itself, then Wiener, Fermat, p - 1, and at last trial division and Pollard&apos;s rho): p, q, phi and d. With --batch: the primes that many keys share. With --table: a table of breaking times for primes of 3 to N digits, with estimates for longer keys.</translation>
    </message>
    <message>
        <source>berkas kunci publik (.pub) atau folder berisi kunci publik: mencari bilangan prima yang dipakai bersama</source>
        <translation>a public key file (.pub) or a folder of public keys: looks for shared primes</translation>
    </message>
    <message>
        <source>menulis kunci privat yang ditemukan ke berkas ini (hanya dapat dibaca pemiliknya)</source>
        <translation>write the private key found to this file (only its owner may read it)</translation>
    </message>
    <message>
        <source>--batch: menulis kunci privat setiap kunci yang pecah ke folder ini, dinamai menurut kunci publiknya</source>
        <translation>--batch: write the private key of each key broken to this folder, named after its public key</translation>
    </message>
    <message>
        <source>auto: pilihan otomatis; fermat: p dan q berdekatan; p-1: p - 1 mulus; wiener: d kecil; rho: pembagian percobaan lalu rho Pollard; clock: memutar ulang pembangkit jam (tavlo-cli keygen --random clock) atas setiap pembacaan jam sehari, pada semua inti</source>
        <translation>auto: chosen automatically; fermat: p and q close together; p-1: p - 1 smooth; wiener: small d; rho: trial division then Pollard&apos;s rho; clock: replays the clock generator (tavlo-cli keygen --random clock) over every clock reading of a day, on every core</translation>
    </message>
    <message>
        <source>p-1: batas B bilangan prima dan pangkatnya (2 sampai 100000000)</source>
        <translation>p-1: the bound B of the primes and their powers (2 to 100000000)</translation>
    </message>
    <message>
        <source>clock: hanya pembacaan di sekitar waktu ini (ISO 8601, misalnya 2026-12-31T10:15:00Z; tanpa zona: waktu setempat)</source>
        <translation>clock: only the readings around this time (ISO 8601, for example 2026-12-31T10:15:00Z; without a zone: local time)</translation>
    </message>
    <message>
        <source>clock: lebar rentang di setiap sisi --around, dalam menit (1 sampai 720)</source>
        <translation>clock: the width of the range on each side of --around, in minutes (1 to 720)</translation>
    </message>
    <message>
        <source>batas waktu dalam detik (bawaan 60; untuk clock tanpa batas)</source>
        <translation>the time limit in seconds (default 60; none for clock)</translation>
    </message>
    <message>
        <source>membuat tabel waktu pemecahan</source>
        <translation>make the table of breaking times</translation>
    </message>
    <message>
        <source>panjang bilangan prima terbesar dalam tabel (3 sampai 16)</source>
        <translation>the length of the largest primes in the table (3 to 16)</translation>
    </message>
    <message>
        <source>juga menulis pemecahannya (metode, konvergen Wiener, pembacaan jam, kunci bersama, tabel Euclid untuk d) sebagai halaman HTML yang dapat dicetak ke berkas ini; juga serangan yang berakhir tanpa faktor (status 3 dan 4), dengan alasannya</source>
        <translation>also write the breaking (method, Wiener&apos;s convergents, clock readings, shared keys, Euclid&apos;s table for d) as a printable HTML page to this file; attacks that end without a factor (status 3 and 4) too, with the reason</translation>
    </message>
    <message>
        <source>Memalsukan tanda tangan tanpa kunci privat. --codebook: dari dokumen yang ditandatangani dengan kunci yang sama, tabel potongan -&gt; token, lalu varian DOCUMENT (spasi dan tab tak terlihat di akhirnya) sampai setiap potongan digestnya ada di tabel. --multiply: dua token dari SIGNED yang hasil kalinya adalah token hasil kali potongannya.</source>
        <translation>Forges a signature without the private key. --codebook: from documents signed with the same key, a table of pieces -&gt; tokens, then variants of DOCUMENT (invisible spaces and tabs at its end) until every piece of its digest is in the table. --multiply: two tokens of SIGNED whose product is the token of the product of their pieces.</translation>
    </message>
    <message>
        <source>folder dokumen bertanda tangan dengan kunci ini</source>
        <translation>a folder of documents signed with this key</translation>
    </message>
    <message>
        <source>mengalikan dua token dari dokumen bertanda tangan</source>
        <translation>multiply two tokens of a signed document</translation>
    </message>
    <message>
        <source>--codebook: dokumen bertanda tangan palsu (.dsf)</source>
        <translation>--codebook: the forged signed document (.dsf)</translation>
    </message>
    <message>
        <source>--codebook: varian yang dicoba paling banyak (1 sampai 100000000)</source>
        <translation>--codebook: the most variants tried (1 to 100000000)</translation>
    </message>
    <message>
        <source>--codebook: dokumen yang dipalsukan; --multiply: dokumen bertanda tangan</source>
        <translation>--codebook: the document forged; --multiply: a signed document</translation>
    </message>
    <message>
        <source>Menulis kunci sebagai PEM standar: kunci publik sebagai SubjectPublicKeyInfo, kunci privat (dengan --public-key untuk e; p dan q dipulihkan dari e dan d) sebagai PKCS#8, untuk openssl.</source>
        <translation>Writes a key as standard PEM: a public key as SubjectPublicKeyInfo, a private key (with --public-key for e; p and q recovered from e and d) as PKCS#8, for openssl.</translation>
    </message>
    <message>
        <source>format PEM (satu-satunya format)</source>
        <translation>the PEM format (the only format)</translation>
    </message>
    <message>
        <source>berkas kunci (.pub atau .pri)</source>
        <translation>the key file (.pub or .pri)</translation>
    </message>
    <message>
        <source>kunci publik pasangan kunci privat --key (.pub)</source>
        <translation>the public key of the private key --key (.pub)</translation>
    </message>
    <message>
        <source>berkas PEM (bawaan: keluaran standar, hanya untuk kunci publik)</source>
        <translation>the PEM file (default: standard output, for a public key only)</translation>
    </message>
    <message>
        <source>Membaca kunci RSA PEM buatan openssl (PUBLIC KEY, RSA PUBLIC KEY, PRIVATE KEY, RSA PRIVATE KEY) ke berkas kunci TAVLO, sampai 2000 digit (4096 bit).</source>
        <translation>Reads an RSA PEM key made by openssl (PUBLIC KEY, RSA PUBLIC KEY, PRIVATE KEY, RSA PRIVATE KEY) into TAVLO key files, up to 2000 digits (4096 bits).</translation>
    </message>
    <message>
        <source>berkas kunci privat yang ditulis (.pri)</source>
        <translation>the private key file written (.pri)</translation>
    </message>
    <message>
        <source>berkas kunci publik yang ditulis (.pub)</source>
        <translation>the public key file written (.pub)</translation>
    </message>
    <message>
        <source>kunci PEM</source>
        <translation>the PEM key</translation>
    </message>
    <message>
        <source>Menulis lembar kerja latihan RSA untuk satu siswa sebagai halaman HTML: algoritme Euclid yang diperluas untuk d, kuadrat dan kali untuk satu token, token tanda tangan, dan keputusan atas dokumen yang diubah, dengan bilangan prima 3 digit dari seed siswa.</source>
        <translation>Writes an RSA exercise worksheet for one student as an HTML page: the extended Euclidean algorithm for d, square and multiply for one token, the tokens of a signature, and the verdict on a changed document, with 3-digit primes from the student&apos;s seed.</translation>
    </message>
    <message>
        <source>halaman HTML yang ditulis</source>
        <translation>the HTML page written</translation>
    </message>
    <message>
        <source>bilangan siswa (0 sampai 2^64 - 1): seed yang sama memberi bilangan yang sama; tanpa --seed satu seed diambil dan dicetak di halaman</source>
        <translation>the student&apos;s number (0 to 2^64 - 1): the same seed gives the same numbers; without --seed one is drawn and printed on the page</translation>
    </message>
    <message>
        <source>nilai yang dikosongkan untuk dihitung siswa, dipisah koma: %1 (bawaan: semuanya)</source>
        <translation>the values left blank for the student to compute, separated by commas: %1 (default: all of them)</translation>
    </message>
    <message>
        <source>halaman yang sama dengan setiap isian terisi: lembar jawaban</source>
        <translation>the same page with every blank filled in: the answer sheet</translation>
    </message>
    <message>
        <source>juga menulis kunci.pri, kunci.pub, dokumen.txt, dokumen.dsf dan diubah.dsf ke folder ini, asal bilangan lembar kerja</source>
        <translation>also write kunci.pri, kunci.pub, dokumen.txt, dokumen.dsf and diubah.dsf to this folder, where the worksheet&apos;s numbers come from</translation>
    </message>
    <message>
        <source>opsi --codebook atau --multiply wajib diberikan</source>
        <translation>option --codebook or --multiply must be given</translation>
    </message>
    <message>
        <source>opsi --key, --batch atau --table wajib diberikan</source>
        <translation>option --key, --batch or --table must be given</translation>
    </message>
    <message>
        <source>opsi --around hanya untuk --method clock</source>
        <translation>option --around is for --method clock only</translation>
    </message>
    <message>
        <source>opsi --bound hanya untuk --method p-1</source>
        <translation>option --bound is for --method p-1 only</translation>
    </message>
</context>
</TS>

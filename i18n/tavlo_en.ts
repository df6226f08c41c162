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
        <source>A %1 dan B %2 adalah berkas yang sama; pilih dua berkas</source>
        <translation>A %1 and B %2 are the same file; choose two files</translation>
    </message>
    <message>
        <source>keluaran %1 adalah %2; pilih berkas lain</source>
        <translation>the output %1 is %2; choose another file</translation>
    </message>
    <message>
        <source>%1 dari 128 bit berbeda.</source>
        <translation>%1 of 128 bits differ.</translation>
    </message>
    <message>
        <source>%1 dari 128 bit berbeda (bit ke-%2; bit 0 adalah bit tertinggi byte pertama).</source>
        <translation>%1 of 128 bits differ (bits %2; bit 0 is the highest bit of the first byte).</translation>
    </message>
    <message>
        <source>%1 kosong: tidak ada bit yang dapat diubah untuk efek longsoran.</source>
        <translation>%1 is empty: there is no bit to change for the avalanche effect.</translation>
    </message>
    <message>
        <source>Efek longsoran: satu bit %1 diubah, %2 kali di tempat yang berbeda:</source>
        <translation>Avalanche effect: one bit of %1 changed, %2 times in different places:</translation>
    </message>
    <message>
        <source>byte</source>
        <translation>byte</translation>
    </message>
    <message>
        <source>bit</source>
        <translation>bit</translation>
    </message>
    <message>
        <source>MD5 setelah perubahan</source>
        <translation>MD5 after the change</translation>
    </message>
    <message>
        <source>bit berubah</source>
        <translation>bits changed</translation>
    </message>
    <message>
        <source>Rata-rata %1 bit berubah dari 128 (separuhnya 64), simpangan baku %2 (untuk digest acak: akar 32 = 5.66).</source>
        <translation>On average %1 of 128 bits changed (half is 64), standard deviation %2 (for random digests: the square root of 32 = 5.66).</translation>
    </message>
    <message>
        <source>percobaan: %1, %2 detik</source>
        <translation>tries: %1, %2 seconds</translation>
    </message>
    <message>
        <source>Dua dokumen yang %1 bit pertama digest MD5-nya sama:</source>
        <translation>Two documents whose MD5 digests agree in their first %1 bits:</translation>
    </message>
    <message>
        <source>Percobaan: %1, 2^(%2/2) = %3, perbandingannya %4; %5 titik terbedakan disimpan, %6 detik.</source>
        <translation>Tries: %1, 2^(%2/2) = %3, a ratio of %4; %5 distinguished points kept, %6 seconds.</translation>
    </message>
    <message>
        <source>Mencari dokumen untuk satu digest yang sudah ditentukan memerlukan sekitar 2^%1 = %2 percobaan: paradoks ulang tahun membuat tabrakan jauh lebih murah.</source>
        <translation>Finding a document for one digest fixed beforehand takes about 2^%1 = %2 tries: the birthday paradox makes a collision far cheaper.</translation>
    </message>
    <message>
        <source>--first-block memerlukan 128 digit heksadesimal (64 byte), bukan %1</source>
        <translation>--first-block needs 128 hexadecimal digits (64 bytes), not %1</translation>
    </message>
    <message>
        <source>--first-block memerlukan digit heksadesimal (0-9, a-f), bukan %1</source>
        <translation>--first-block needs hexadecimal digits (0-9, a-f), not %1</translation>
    </message>
    <message>
        <source>berkas kunci</source>
        <translation>a key file</translation>
    </message>
    <message>
        <source>opsi --key dan --public-key diberikan bersama: kunci privat untuk tanda tangan, kunci publik untuk kedua keputusan</source>
        <translation>the options --key and --public-key go together: the private key for the signature, the public key for both verdicts</translation>
    </message>
    <message>
        <source>--seconds memerlukan bilangan, bukan nan</source>
        <translation>--seconds needs a number, not nan</translation>
    </message>
    <message>
        <source>blok %1: %2 blok dicoba, %3 per detik, %4 detik</source>
        <translation>block %1: %2 blocks tried, %3 a second, %4 seconds</translation>
    </message>
    <message>
        <source>--first-block tidak mengikuti jalur tabrakan setelah %1: blok pertama hanya berlaku untuk awalan tempat ia ditemukan</source>
        <translation>--first-block does not follow the collision path after %1: a first block holds only for the prefix it was found for</translation>
    </message>
    <message>
        <source>batas waktu %1 detik tercapai sebelum dua blok ditemukan</source>
        <translation>the time limit of %1 seconds was reached before two blocks were found</translation>
    </message>
    <message>
        <source>blok pertama sudah ditemukan; lanjutkan dengan --first-block %1</source>
        <translation>the first block was already found; go on with --first-block %1</translation>
    </message>
    <message>
        <source>Dua dokumen berbeda dengan satu digest MD5, ditulis ke %1 dan %2:</source>
        <translation>Two different documents with one MD5 digest, written to %1 and %2:</translation>
    </message>
    <message>
        <source>keduanya diawali %1 byte %2 (dengan spasi sampai kelipatan 64 byte), lalu 128 byte yang berbeda di %3 byte (ditandai *):</source>
        <translation>both begin with the %1 bytes of %2 (padded with blanks to a multiple of 64 bytes), then 128 bytes that differ in %3 bytes (marked *):</translation>
    </message>
    <message>
        <source>MD5 kedua dokumen: %1</source>
        <translation>MD5 of both documents: %1</translation>
    </message>
    <message>
        <source>Blok pertama dari --first-block; blok kedua: %1 blok dicoba dalam %2 detik.</source>
        <translation>First block from --first-block; second block: %1 blocks tried in %2 seconds.</translation>
    </message>
    <message>
        <source>Blok pertama: %1 blok dicoba dalam %2 detik; blok kedua: %3 blok dicoba dalam %4 detik.</source>
        <translation>First block: %1 blocks tried in %2 seconds; second block: %3 blocks tried in %4 seconds.</translation>
    </message>
    <message>
        <source>Blok pertama (untuk --first-block dengan awalan ini): %1</source>
        <translation>First block (for --first-block with this prefix): %1</translation>
    </message>
    <message>
        <source>Satu tanda tangan, dibuat untuk %1 dengan %2:</source>
        <translation>One signature, made for %1 with %2:</translation>
    </message>
    <message>
        <source>verify %1 dengan tanda tangan yang sama: %2</source>
        <translation>verify %1 with the same signature: %2</translation>
    </message>
    <message>
        <source>pembagian percobaan dengan bilangan prima di bawah 65536, lalu rho Pollard dengan pencarian siklus Brent</source>
        <translation>trial division by the primes below 65536, then Pollard&apos;s rho with Brent&apos;s cycle search</translation>
    </message>
    <message>
        <source>langkah rho: %1</source>
        <translation>rho steps: %1</translation>
    </message>
    <message>
        <source>%1, %2 berjalan</source>
        <translation>%1, running for %2</translation>
    </message>
    <message>
        <source>kunci publik membocorkan faktornya sendiri: e = %1 berbagi faktor dengan n, jadi p = gcd(n, e) dan q = n / p, tanpa pemfaktoran.</source>
        <translation>the public key gives its own factor away: e = %1 shares a factor with n, so p = gcd(n, e) and q = n / p, without factoring.</translation>
    </message>
    <message>
        <source>n adalah kuadrat sempurna (p = q), jadi p = akar kuadrat dari n, tanpa pemfaktoran.</source>
        <translation>n is a perfect square (p = q), so p = the square root of n, without factoring.</translation>
    </message>
    <message>
        <source>p dan q terlalu berdekatan: metode Fermat menulis n = a^2 - b^2 = (a - b)(a + b) dan menemukan a = (p + q) / 2 setelah %1 langkah dari akar kuadrat n, tanpa pemfaktoran.</source>
        <translation>p and q lie too close together: Fermat&apos;s method writes n = a^2 - b^2 = (a - b)(a + b) and finds a = (p + q) / 2 after %1 steps from the square root of n, without factoring.</translation>
    </message>
    <message>
        <source>p - 1 hanya terdiri dari faktor prima kecil: metode p - 1 Pollard menghitung a = 2^M mod n, M hasil kali semua pangkat prima sampai batasnya, sehingga p - 1 membagi M dan gcd(a - 1, n) = p (setelah %1 bilangan prima).</source>
        <translation>p - 1 has only small prime factors: Pollard&apos;s p - 1 method computes a = 2^M mod n, M the product of all prime powers up to its bound, so that p - 1 divides M and gcd(a - 1, n) = p (after %1 primes).</translation>
    </message>
    <message>
        <source>eksponen privat d terlalu kecil (di bawah n^(1/4) / 3): serangan Wiener menemukan k / d sebagai konvergen ke-%1 dari pecahan berlanjut e / n.</source>
        <translation>the private exponent d is too small (below n^(1/4) / 3): Wiener&apos;s attack finds k / d as convergent number %1 of the continued fraction of e / n.</translation>
    </message>
    <message>
        <source>pembangkit jam diputar ulang: bilangan prima p adalah hasil pembangkit pada satu pembacaan jam (milidetik sejak tengah malam UTC), dan tidak ada bilangan acak lain.</source>
        <translation>the clock generator replayed: the prime p is what the generator gives for one clock reading (milliseconds since midnight UTC), and there is no other randomness.</translation>
    </message>
    <message>
        <source>kunci lain memakai bilangan prima yang sama: gcd kedua n adalah p.</source>
        <translation>another key uses the same prime: the gcd of both n is p.</translation>
    </message>
    <message>
        <source>Memecahkan kunci publik %1: n = %2 (%3 digit), e = %4.</source>
        <translation>Cracking the public key %1: n = %2 (%3 digits), e = %4.</translation>
    </message>
    <message>
        <source>Metode: %1</source>
        <translation>Method: %1</translation>
    </message>
    <message>
        <source>Waktu: %1, %2</source>
        <translation>Time: %1, %2</translation>
    </message>
    <message>
        <source>Kunci privat ditulis ke %1.</source>
        <translation>Private key written to %1.</translation>
    </message>
    <message>
        <source>metode Fermat tidak menemukan faktor dalam %1 langkah dari akar kuadrat n: p dan q tidak berdekatan.</source>
        <translation>Fermat&apos;s method found no factor within %1 steps from the square root of n: p and q do not lie close together.</translation>
    </message>
    <message>
        <source>metode p - 1 dengan batas %1 tidak menemukan faktor: baik p - 1 maupun q - 1 mempunyai faktor prima (atau pangkat prima) di atas batas itu, atau keduanya sama mulusnya.</source>
        <translation>the p - 1 method with bound %1 found no factor: both p - 1 and q - 1 have a prime factor (or prime power) above that bound, or both are equally smooth.</translation>
    </message>
    <message>
        <source>serangan Wiener mencoba setiap konvergen e / n tanpa hasil: d tidak cukup kecil.</source>
        <translation>Wiener&apos;s attack tried every convergent of e / n in vain: d is not small enough.</translation>
    </message>
    <message>
        <source>metode p - 1: %1 bilangan prima</source>
        <translation>p - 1 method: %1 primes</translation>
    </message>
    <message>
        <source>batas waktu %1 tercapai sebelum rho dimulai.</source>
        <translation>the time limit of %1 was reached before rho began.</translation>
    </message>
    <message>
        <source>batas waktu %1 tercapai setelah %2 langkah rho; dengan kecepatan ini (%3 langkah per detik) pemecahan n yang %4 digit diperkirakan memerlukan sekitar %5.</source>
        <translation>the time limit of %1 was reached after %2 rho steps; at this speed (%3 steps a second) cracking an n of %4 digits would take about %5.</translation>
    </message>
    <message>
        <source>%1 langkah rho.</source>
        <translation>%1 rho steps.</translation>
    </message>
    <message>
        <source>pembagian percobaan saja.</source>
        <translation>trial division alone.</translation>
    </message>
    <message>
        <source>dari kunci publik saja.</source>
        <translation>from the public key alone.</translation>
    </message>
    <message>
        <source>%1 langkah.</source>
        <translation>%1 steps.</translation>
    </message>
    <message>
        <source>Konvergen k / d dari e / n (a: hasil bagi parsial):</source>
        <translation>Convergents k / d of e / n (a: the partial quotient):</translation>
    </message>
    <message>
        <source>k tidak membagi e d - 1</source>
        <translation>k does not divide e d - 1</translation>
    </message>
    <message>
        <source>phi = %1, akar p dan q ditemukan</source>
        <translation>phi = %1, roots p and q found</translation>
    </message>
    <message>
        <source>phi = %1, diskriminan bukan kuadrat</source>
        <translation>phi = %1, the discriminant is not a square</translation>
    </message>
    <message>
        <source>--around %1 bukan tanggal dan waktu ISO 8601, seperti 2026-12-31T10:15:00Z (tanpa zona: waktu setempat)</source>
        <translation>--around %1 is not an ISO 8601 date and time, such as 2026-12-31T10:15:00Z (without a zone: local time)</translation>
    </message>
    <message>
        <source>pembacaan jam: %1 dari %2</source>
        <translation>clock readings: %1 of %2</translation>
    </message>
    <message>
        <source>pembacaan jam %1 (%2), %3 pembacaan dicoba pada %4 inti.</source>
        <translation>clock reading %1 (%2), %3 readings tried on %4 cores.</translation>
    </message>
    <message>
        <source>batas waktu %1 tercapai setelah %2 dari %3 pembacaan jam; dengan kecepatan ini (%4 pembacaan per detik) semuanya memerlukan sekitar %5.</source>
        <translation>the time limit of %1 was reached after %2 of %3 clock readings; at this speed (%4 readings a second) all of them would take about %5.</translation>
    </message>
    <message>
        <source>kunci ini tidak dibuat oleh pembangkit jam dalam rentang ini: tidak satu pun dari %1 pembacaan jam memberi faktor n.</source>
        <translation>this key was not made by the clock generator within this range: none of %1 clock readings gives a factor of n.</translation>
    </message>
    <message>
        <source>kunci ini tidak dibuat oleh pembangkit jam: tidak satu pun dari %1 pembacaan jam sehari memberi faktor n.</source>
        <translation>this key was not made by the clock generator: none of the %1 clock readings of a day gives a factor of n.</translation>
    </message>
    <message>
        <source>Waktu memecahkan kunci dari dua bilangan prima (median %1 kunci per baris).</source>
        <translation>Time to crack a key made of two primes (median of %1 keys a row).</translation>
    </message>
    <message>
        <source>digit p</source>
        <translation>p digits</translation>
    </message>
    <message>
        <source>digit n</source>
        <translation>n digits</translation>
    </message>
    <message>
        <source>waktu</source>
        <translation>time</translation>
    </message>
    <message>
        <source>langkah rho</source>
        <translation>rho steps</translation>
    </message>
    <message>
        <source>Perkiraan untuk panjang yang ditawarkan program (sampai 1000 digit), dengan anggapan rho Pollard: sekitar akar dari p langkah, dengan waktu per langkah seperti yang diukur pada baris terakhir, tumbuh dengan kuadrat panjang n. Metode terbaik yang dikenal (saringan medan bilangan) jauh lebih cepat untuk n yang besar.</source>
        <translation>Estimates for the lengths the program offers (up to 1000 digits), assuming Pollard&apos;s rho: about the square root of p steps, each taking the time measured in the last row, growing with the square of the length of n. The best method known (the number field sieve) is far faster for a large n.</translation>
    </message>
    <message>
        <source>Kunci bawaan dari bilangan prima 3 digit pecah seketika.</source>
        <translation>A default key of 3-digit primes cracks at once.</translation>
    </message>
    <message>
        <source>--batch memerlukan minimal dua kunci publik</source>
        <translation>--batch needs at least two public keys</translation>
    </message>
    <message>
        <source>kunci %1 dan %2 akan memberi nama kunci privat yang sama di --private-dir</source>
        <translation>the keys %1 and %2 would give the same private key name in --private-dir</translation>
    </message>
    <message>
        <source>Mencari bilangan prima bersama di antara %1 kunci publik dengan pohon hasil kali dan pohon sisa Bernstein (gcd setiap n dengan hasil kali semua n lainnya).</source>
        <translation>Looking for shared primes among %1 public keys with Bernstein&apos;s product and remainder trees (the gcd of each n with the product of all other n).</translation>
    </message>
    <message>
        <source>Bilangan prima %1 dipakai bersama oleh:%2</source>
        <translation>The prime %1 is shared by:%2</translation>
    </message>
    <message>
        <source>Waktu: %1, %2 dari %3 kunci pecah.</source>
        <translation>Time: %1, %2 of %3 keys cracked.</translation>
    </message>
    <message>
        <source>tidak ada dua kunci yang memakai bilangan prima yang sama.</source>
        <translation>no two keys use the same prime.</translation>
    </message>
    <message>
        <source>berkas kunci privat harus berbeda dari berkas kunci publik</source>
        <translation>the private key file must differ from the public key file</translation>
    </message>
    <message>
        <source>Pemalsuan ini tidak memerlukan kunci privat: skema TAVLO menandatangani potongan digit digest dengan RSA mentah, tanpa padding, sehingga potongan yang sama selalu memberi token yang sama, dan token dapat dikalikan. Padding dengan keacakan dan struktur (PKCS#1 v1.5, PSS) mencegah keduanya.</source>
        <translation>This forgery needs no private key: TAVLO&apos;s scheme signs slices of the digest&apos;s digits with raw RSA, without padding, so that the same slice always gives the same token, and tokens can be multiplied. Padding with randomness and structure (PKCS#1 v1.5, PSS) prevents both.</translation>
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
        <source>Perkiraan untuk kunci yang lebih panjang (lebar blok B, potongan per dokumen k, nilai potongan V = 16^(B/2)), agar setengah nilai dikenal (f = 1/2, 2^k varian):</source>
        <translation>Estimates for longer keys (block width B, k slices a document, V = 16^(B/2) slice values), for half of the values to be known (f = 1/2, 2^k variants):</translation>
    </message>
    <message>
        <source>B = %1: k = %2, V = 10^%3, sekitar 10^%4 dokumen bertanda tangan, 2^%5 varian</source>
        <translation>B = %1: k = %2, V = 10^%3, about 10^%4 signed documents, 2^%5 variants</translation>
    </message>
    <message>
        <source>Buku kode dari %1 dokumen bertanda tangan dengan kunci %2: %3 potongan dengan tokennya (lebar blok B = %4); %5 berkas lain tidak lolos uji kunci publik dan tidak dipakai.</source>
        <translation>Code book from %1 documents signed with the key %2: %3 slices with their tokens (block width B = %4); %5 other files failed the public key&apos;s test and were left out.</translation>
    </message>
    <message>
        <source>Buku kode dari %1 dokumen bertanda tangan dengan kunci %2: %3 potongan dengan tokennya (lebar blok B = %4).</source>
        <translation>Code book from %1 documents signed with the key %2: %3 slices with their tokens (block width B = %4).</translation>
    </message>
    <message>
        <source>Varian %1 dari %2 (dokumen yang sama dengan spasi dan tab tak terlihat di akhirnya) hanya memakai potongan yang dikenal, setelah %3 varian dicoba.</source>
        <translation>Variant %1 of %2 (the same document with invisible blanks and tabs at its end) uses only known slices, after %3 variants were tried.</translation>
    </message>
    <message>
        <source>Dokumen bertanda tangan palsu ditulis ke %1; tavlo-cli verify dengan kunci publik menerimanya.</source>
        <translation>The forged signed document was written to %1; tavlo-cli verify with the public key accepts it.</translation>
    </message>
    <message>
        <source>Tidak ada varian dari %1 yang hanya memakai potongan yang dikenal: kumpulkan lebih banyak dokumen bertanda tangan.</source>
        <translation>None of %1 variants uses only known slices: collect more signed documents.</translation>
    </message>
    <message>
        <source>tanda tangan %1 tidak memiliki dua token blok untuk dikalikan</source>
        <translation>the signature of %1 has no two block tokens to multiply</translation>
    </message>
    <message>
        <source>Dua token pertama dari %1, dengan kunci publik %2:</source>
        <translation>The first two tokens of %1, with the public key %2:</translation>
    </message>
    <message>
        <source>t^e mod n = %1 = m: t adalah token yang sah untuk potongan m.</source>
        <translation>t^e mod n = %1 = m: t is a valid token for the slice m.</translation>
    </message>
    <message>
        <source>t^e mod n = %1 bukan m.</source>
        <translation>t^e mod n = %1 is not m.</translation>
    </message>
    <message>
        <source>Hasil kali dua potongan jarang merupakan potongan digest dokumen mana pun, jadi ini belum dokumen palsu: ini sifat yang dimanfaatkan buku kode (forge --codebook).</source>
        <translation>The product of two slices is seldom a slice of any document&apos;s digest, so this is not yet a forged document: it is the property that the code book uses (forge --codebook).</translation>
    </message>
    <message>
        <source>keluaran %1 adalah salah satu masukan; pilih berkas lain</source>
        <translation>the output %1 is one of the inputs; choose another file</translation>
    </message>
    <message>
        <source>kunci publik %1 bukan pasangan %2: nilai n berbeda</source>
        <translation>the public key %1 is not the pair of %2: the values of n differ</translation>
    </message>
    <message>
        <source>kunci privat tidak ditulis ke keluaran standar: berikan -o BERKAS.pem</source>
        <translation>a private key is not written to standard output: give -o FILE.pem</translation>
    </message>
    <message>
        <source>kunci %1 memiliki n %2 digit: TAVLO memakai kunci sampai %3 digit (kunci 4096 bit masih muat)</source>
        <translation>the key %1 has an n of %2 digits: TAVLO uses keys of up to %3 digits (a 4096-bit key still fits)</translation>
    </message>
    <message>
        <source>%1 hanya memuat kunci publik: berikan --public saja</source>
        <translation>%1 holds only a public key: give --public alone</translation>
    </message>
    <message>
        <source>berikan --public (dan --private untuk kunci privat)</source>
        <translation>give --public (and --private for the private key)</translation>
    </message>
    <message>
        <source>keluaran %1 adalah berkas PEM itu sendiri; pilih berkas lain</source>
        <translation>the output %1 is the PEM file itself; choose another file</translation>
    </message>
    <message>
        <source>n memiliki %1 digit, jadi TAVLO menandatangani dalam blok %2 digit: ke-64 digit kode digest muat dalam satu blok, jadi tanda tangannya dua token (blok dan jumlah digitnya).</source>
        <translation>n has %1 digits, so TAVLO signs in blocks of %2 digits: all 64 code digits of the digest fit in one block, so its signature is two tokens (the block and its digit count).</translation>
    </message>
    <message>
        <source>n memiliki %1 digit, jadi TAVLO menandatangani dalam blok %2 digit: 64 digit kode digest dipotong menjadi beberapa blok.</source>
        <translation>n has %1 digits, so TAVLO signs in blocks of %2 digits: the 64 code digits of the digest are cut into several blocks.</translation>
    </message>
    <message>
        <source>%1... (%2 karakter)</source>
        <translation>%1... (%2 characters)</translation>
    </message>
    <message>
        <source>Jalan tanda tangan untuk %1 dengan kunci privat %2.</source>
        <translation>The road of the signature of %1 with the private key %2.</translation>
    </message>
    <message>
        <source>Dokumen dibaca seperti editor TAVLO membacanya: berkas %1 byte, dokumen %2 byte; setiap jeda baris menjadi CR LF (%3 jeda baris), teks berhenti pada byte NUL pertama.</source>
        <translation>The document is read as TAVLO&apos;s editor reads it: file %1 bytes, document %2 bytes; every line break becomes CR LF (%3 line breaks), and the text stops at the first NUL byte.</translation>
    </message>
    <message>
        <source>Dokumen dibaca seperti editor TAVLO membacanya: berkas %1 byte, dokumen %2 byte; setiap jeda baris menjadi CR LF (%3 jeda baris).</source>
        <translation>The document is read as TAVLO&apos;s editor reads it: file %1 bytes, document %2 bytes; every line break becomes CR LF (%3 line breaks).</translation>
    </message>
    <message>
        <source>Digest MD5 dokumen: %1</source>
        <translation>MD5 digest of the document: %1</translation>
    </message>
    <message>
        <source>Setiap karakter digest, setelah huruf besar, menjadi kode desimalnya (64 digit):</source>
        <translation>Each character of the digest, upper-cased, becomes its decimal code (64 digits):</translation>
    </message>
    <message>
        <source>n = %1 memiliki %2 digit, jadi lebar blok B = %3.</source>
        <translation>n = %1 has %2 digits, so the block width is B = %3.</translation>
    </message>
    <message>
        <source>Setiap potongan m menjadi token m^d mod n (d = %1):</source>
        <translation>Each slice m becomes the token m^d mod n (d = %1):</translation>
    </message>
    <message>
        <source>terakhir m = %1 -&gt; %2 = heksadesimal %3</source>
        <translation>last m = %1 -&gt; %2 = hexadecimal %3</translation>
    </message>
    <message>
        <source>blok %1 m = %2 -&gt; %3 = heksadesimal %4</source>
        <translation>block %1 m = %2 -&gt; %3 = hexadecimal %4</translation>
    </message>
    <message>
        <source>Setiap token dapat diperiksa dengan openssl, dari kunci yang diekspor (tavlo-cli export --pem --key %1 --public-key KUNCI.pub -o KUNCI.pem); keluarannya token dalam heksadesimal, diisi nol sampai panjang n dalam byte:</source>
        <translation>Each token can be checked with openssl, from the exported key (tavlo-cli export --pem --key %1 --public-key KUNCI.pub -o KUNCI.pem); it prints the token in hexadecimal, padded with zeros to the length of n in bytes:</translation>
    </message>
    <message>
        <source>Token jumlah digit blok terakhir: %1</source>
        <translation>Token of the last block&apos;s digit count: %1</translation>
    </message>
    <message>
        <source>Tanda tangan: %1</source>
        <translation>Signature: %1</translation>
    </message>
    <message>
        <source>Baris pertama dokumen bertanda tangan:</source>
        <translation>First line of the signed document:</translation>
    </message>
    <message>
        <source>Blok-bloknya akan memberi lebih dari 64 digit, jadi tanda tangan ini tidak dapat berasal dari sebuah digest; tidak ada blok yang didekripsi.</source>
        <translation>Its blocks would give more than 64 digits, so this signature cannot come from a digest; no block was decrypted.</translation>
    </message>
    <message>
        <source>Jumlah digit blok terakhir %1 bukan yang ditulis penandatanganan dengan kunci ini (%2); tidak ada blok yang didekripsi.</source>
        <translation>The last block&apos;s digit count %1 is not the one that signing with this key writes (%2); no block was decrypted.</translation>
    </message>
    <message>
        <source>Jalan pengujian untuk %1 dengan kunci publik %2.</source>
        <translation>The road of verifying %1 with the public key %2.</translation>
    </message>
    <message>
        <source>Bagian tanda tangan: %1</source>
        <translation>Signature part: %1</translation>
    </message>
    <message>
        <source>Bagian dokumen: %1 byte</source>
        <translation>Document part: %1 bytes</translation>
    </message>
    <message>
        <source>Tanda tangan memiliki %1 token; token jumlah digit blok terakhir %2 (= %3 digit). Dengan n = %4 (%5 digit, lebar blok B = %6), tanda tangan sebuah digest (64 digit) memiliki blok terakhir %7 digit.</source>
        <translation>The signature has %1 tokens; the token of the last block&apos;s digit count is %2 (= %3 digits). With n = %4 (%5 digits, block width B = %6), the signature of a digest (64 digits) has a last block of %7 digits.</translation>
    </message>
    <message>
        <source>Setiap token v menjadi v^e mod n (e = %1, n = %2), diisi nol di depan sampai B = %3 digit (blok terakhir sampai %4 digit):</source>
        <translation>Each token v becomes v^e mod n (e = %1, n = %2), padded with leading zeros to B = %3 digits (the last block to %4 digits):</translation>
    </message>
    <message>
        <source>Setiap token dapat diperiksa dengan openssl, dari kunci publik yang diekspor (tavlo-cli export --pem --key %1 -o KUNCI.pem); keluarannya v^e mod n dalam heksadesimal:</source>
        <translation>Each token can be checked with openssl, from the exported public key (tavlo-cli export --pem --key %1 -o KUNCI.pem); it prints v^e mod n in hexadecimal:</translation>
    </message>
    <message>
        <source>Digit kode digabung: %1</source>
        <translation>Code digits joined: %1</translation>
    </message>
    <message>
        <source>Karakter dari setiap dua digit, dibandingkan dengan digest MD5 bagian dokumen (huruf besar):</source>
        <translation>The character of every two digits, beside the MD5 digest of the document part (upper-cased):</translation>
    </message>
    <message>
        <source>dari tanda tangan:</source>
        <translation>from the signature:</translation>
    </message>
    <message>
        <source>dari dokumen:</source>
        <translation>from the document:</translation>
    </message>
    <message>
        <source>^ berbeda mulai posisi %1</source>
        <translation>^ they differ from position %1 on</translation>
    </message>
    <message>
        <source>%1 detik</source>
        <translation>%1 seconds</translation>
    </message>
    <message>
        <source>%1 menit</source>
        <translation>%1 minutes</translation>
    </message>
    <message>
        <source>%1 jam</source>
        <translation>%1 hours</translation>
    </message>
    <message>
        <source>%1 hari</source>
        <translation>%1 days</translation>
    </message>
    <message>
        <source>%1 tahun</source>
        <translation>%1 years</translation>
    </message>
    <message>
        <source>Nilai n bukan hasil kali dua bilangan prima, jadi kunci ini tidak dapat dipecahkan.</source>
        <translation>The value n is not the product of two primes, so this key cannot be cracked.</translation>
    </message>
    <message>
        <source>langkah</source>
        <translation>step</translation>
    </message>
    <message>
        <source>kuadrat</source>
        <translation>square</translation>
    </message>
    <message>
        <source>kali</source>
        <translation>multiply</translation>
    </message>
    <message>
        <source>nilai</source>
        <translation>value</translation>
    </message>
    <message>
        <source>Jalan tanda tangan</source>
        <translation>The road of a signature</translation>
    </message>
    <message>
        <source>Jalan tanda tangan untuk &quot;%1&quot; dengan kunci privat &quot;%2&quot;.</source>
        <translation>The road of the signature of &quot;%1&quot; with the private key &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>1. Dokumen</source>
        <translation>1. The document</translation>
    </message>
    <message>
        <source>Dokumen berisi %1 byte, seperti editor TAVLO membacanya.</source>
        <translation>The document holds %1 bytes, as TAVLO&apos;s editor reads it.</translation>
    </message>
    <message>
        <source>2. Digest MD5</source>
        <translation>2. The MD5 digest</translation>
    </message>
    <message>
        <source>Digest MD5 dokumen</source>
        <translation>MD5 digest of the document</translation>
    </message>
    <message>
        <source>3. Digit kode</source>
        <translation>3. The code digits</translation>
    </message>
    <message>
        <source>Setiap karakter digest, setelah huruf besar, menjadi kode desimalnya (64 digit).</source>
        <translation>Each character of the digest, upper-cased, becomes its decimal code (64 digits).</translation>
    </message>
    <message>
        <source>karakter</source>
        <translation>character</translation>
    </message>
    <message>
        <source>kode</source>
        <translation>code</translation>
    </message>
    <message>
        <source>Digit kode</source>
        <translation>Code digits</translation>
    </message>
    <message>
        <source>Blok dan token</source>
        <translation>Blocks and tokens</translation>
    </message>
    <message>
        <source>Setiap potongan m menjadi token m^d mod n (d = %1).</source>
        <translation>Each slice m becomes the token m^d mod n (d = %1).</translation>
    </message>
    <message>
        <source>terakhir</source>
        <translation>last</translation>
    </message>
    <message>
        <source>blok</source>
        <translation>block</translation>
    </message>
    <message>
        <source>potongan m</source>
        <translation>slice m</translation>
    </message>
    <message>
        <source>token</source>
        <translation>token</translation>
    </message>
    <message>
        <source>Token jumlah digit blok terakhir</source>
        <translation>Token of the last block&apos;s digit count</translation>
    </message>
    <message>
        <source>Tanda tangan</source>
        <translation>Signature</translation>
    </message>
    <message>
        <source>Baris pertama dokumen bertanda tangan</source>
        <translation>First line of the signed document</translation>
    </message>
    <message>
        <source>Kuadrat dan kali</source>
        <translation>Square and multiply</translation>
    </message>
    <message>
        <source>Blok pertama m = %1 dipangkatkan d = %2 (biner %3) modulo n = %4: setiap bit mengkuadratkan nilai, bit 1 juga mengalikannya dengan m.</source>
        <translation>The first block m = %1 raised to d = %2 (binary %3) modulo n = %4: every bit squares the value, a bit 1 also multiplies it by m.</translation>
    </message>
    <message>
        <source>Hasil</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>Jalan pengujian</source>
        <translation>The road of a verification</translation>
    </message>
    <message>
        <source>Jalan pengujian untuk &quot;%1&quot; dengan kunci publik &quot;%2&quot;.</source>
        <translation>The road of verifying &quot;%1&quot; with the public key &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Bagian tanda tangan</source>
        <translation>Signature part</translation>
    </message>
    <message>
        <source>Bagian dokumen: %1 byte.</source>
        <translation>Document part: %1 bytes.</translation>
    </message>
    <message>
        <source>n = %1 memiliki %2 digit, jadi lebar blok B = %3; tanda tangan memiliki %4 token.</source>
        <translation>n = %1 has %2 digits, so the block width is B = %3; the signature has %4 tokens.</translation>
    </message>
    <message>
        <source>Blok</source>
        <translation>Blocks</translation>
    </message>
    <message>
        <source>Setiap token v menjadi v^e mod n (e = %1), diisi nol di depan sampai B = %2 digit (blok terakhir sampai %3 digit).</source>
        <translation>Each token v becomes v^e mod n (e = %1), padded with leading zeros to B = %2 digits (the last block to %3 digits).</translation>
    </message>
    <message>
        <source> (mod n)</source>
        <translation> (mod n)</translation>
    </message>
    <message>
        <source>Digit kode digabung</source>
        <translation>Code digits joined</translation>
    </message>
    <message>
        <source>Digest dibandingkan</source>
        <translation>The digests compared</translation>
    </message>
    <message>
        <source>dari</source>
        <translation>from</translation>
    </message>
    <message>
        <source>digest</source>
        <translation>digest</translation>
    </message>
    <message>
        <source>tanda tangan</source>
        <translation>signature</translation>
    </message>
    <message>
        <source>Keduanya berbeda mulai posisi %1.</source>
        <translation>They differ from position %1 on.</translation>
    </message>
    <message>
        <source>Token pertama v = %1 dipangkatkan e = %2 (biner %3) modulo n = %4: setiap bit mengkuadratkan nilai, bit 1 juga mengalikannya dengan v.</source>
        <translation>The first token v = %1 raised to e = %2 (binary %3) modulo n = %4: every bit squares the value, a bit 1 also multiplies it by v.</translation>
    </message>
    <message>
        <source>Jalan pembuatan kunci</source>
        <translation>The road of making a key</translation>
    </message>
    <message>
        <source>isi</source>
        <translation>contents</translation>
    </message>
    <message>
        <source>Algoritme Euclid yang diperluas</source>
        <translation>The extended Euclidean algorithm</translation>
    </message>
    <message>
        <source>Setiap baris memenuhi r = s phi + t e; q adalah hasil bagi dua sisa sebelumnya. Baris dengan sisa 1 memberi t, invers e modulo phi.</source>
        <translation>Every row satisfies r = s phi + t e; q is the quotient of the two remainders before. The row with remainder 1 gives t, the inverse of e modulo phi.</translation>
    </message>
    <message>
        <source>Invers e modulo phi</source>
        <translation>Inverse of e modulo phi</translation>
    </message>
    <message>
        <source>Eksponen privat d</source>
        <translation>Private exponent d</translation>
    </message>
    <message>
        <source>e d - 1 harus kelipatan phi yang positif, jadi d = invers + phi.</source>
        <translation>e d - 1 must be a positive multiple of phi, so d = inverse + phi.</translation>
    </message>
    <message>
        <source>Konvergen k / d dari e / n</source>
        <translation>Convergents k / d of e / n</translation>
    </message>
    <message>
        <source>ya</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>tidak</source>
        <translation>no</translation>
    </message>
    <message>
        <source>hasil bagi parsial a</source>
        <translation>partial quotient a</translation>
    </message>
    <message>
        <source>akar p dan q</source>
        <translation>roots p and q</translation>
    </message>
    <message>
        <source>Pemecahan kunci</source>
        <translation>Cracking a key</translation>
    </message>
    <message>
        <source>Memecahkan kunci publik &quot;%1&quot;: n = %2 (%3 digit), e = %4.</source>
        <translation>Cracking the public key &quot;%1&quot;: n = %2 (%3 digits), e = %4.</translation>
    </message>
    <message>
        <source>Tidak pecah: %1</source>
        <translation>Not cracked: %1</translation>
    </message>
    <message>
        <source>Waktu: %1 detik.</source>
        <translation>Time: %1 seconds.</translation>
    </message>
    <message>
        <source>Pembacaan jam %1 (%2); %3 pembacaan dicoba.</source>
        <translation>Clock reading %1 (%2); %3 readings tried.</translation>
    </message>
    <message>
        <source>d diturunkan dari phi dan e seperti pembuatan kunci: setiap baris memenuhi r = s phi + t e.</source>
        <translation>d is derived from phi and e as in making a key: every row satisfies r = s phi + t e.</translation>
    </message>
    <message>
        <source>Bilangan prima bersama</source>
        <translation>Shared primes</translation>
    </message>
    <message>
        <source>bilangan prima</source>
        <translation>prime</translation>
    </message>
    <message>
        <source>dipakai oleh</source>
        <translation>used by</translation>
    </message>
    <message>
        <source>kunci</source>
        <translation>key</translation>
    </message>
    <message>
        <source>Waktu: %1 detik, %2 dari %3 kunci pecah.</source>
        <translation>Time: %1 seconds, %2 of %3 keys cracked.</translation>
    </message>
    <message>
        <source>Dua dokumen, satu digest MD5</source>
        <translation>Two documents, one MD5 digest</translation>
    </message>
    <message>
        <source>%1 dan %2 diawali %3 byte yang sama, lalu masing-masing 128 byte yang berbeda. Byte yang berbeda ditandai.</source>
        <translation>%1 and %2 begin with the same %3 bytes, then each has 128 bytes that differ. The bytes that differ are marked.</translation>
    </message>
    <message>
        <source>offset</source>
        <translation>offset</translation>
    </message>
    <message>
        <source>MD5 kedua dokumen</source>
        <translation>MD5 of both documents</translation>
    </message>
    <message>
        <source>Blok pertama diberikan (--first-block); pencarian mulai dari blok kedua.</source>
        <translation>The first block was given (--first-block); the search began at the second block.</translation>
    </message>
    <message>
        <source>Pencarian blok pertama: %1 blok dicoba dalam %2 detik.</source>
        <translation>Search for the first block: %1 blocks tried in %2 seconds.</translation>
    </message>
    <message>
        <source>Pencarian blok kedua: %1 blok dicoba dalam %2 detik.</source>
        <translation>Search for the second block: %1 blocks tried in %2 seconds.</translation>
    </message>
    <message>
        <source>Satu tanda tangan, dua keputusan</source>
        <translation>One signature, two verdicts</translation>
    </message>
    <message>
        <source>keputusan untuk %1</source>
        <translation>verdict for %1</translation>
    </message>
    <message>
        <source>keputusan untuk %1 dengan tanda tangan yang sama</source>
        <translation>verdict for %1 with the same signature</translation>
    </message>
    <message>
        <source>Tanda tangan TAVLO menandatangani digest MD5 dokumen, bukan dokumennya: dua dokumen dengan satu digest berbagi setiap tanda tangan. Jalur diferensial Wang dan Yu (2005) memberi pasangan seperti ini dalam hitungan menit; tanda tangan yang aman memakai fungsi hash tanpa tabrakan yang diketahui, seperti SHA-256.</source>
        <translation>A TAVLO signature signs the MD5 digest of a document, not the document: two documents with one digest share every signature. Wang and Yu&apos;s differential path (2005) gives such a pair within minutes; a safe signature uses a hash function without known collisions, such as SHA-256.</translation>
    </message>
    <message>
        <source>PEM tidak valid: karakter base64 yang salah.</source>
        <translation>Invalid PEM: a wrong base64 character.</translation>
    </message>
    <message>
        <source>Kunci DER tidak valid: struktur terpotong atau salah.</source>
        <translation>Invalid DER key: its structure is cut short or wrong.</translation>
    </message>
    <message>
        <source>Kunci ini bukan kunci RSA (rsaEncryption).</source>
        <translation>This key is not an RSA key (rsaEncryption).</translation>
    </message>
    <message>
        <source>Kunci RSA multi-prima tidak didukung.</source>
        <translation>Multi-prime RSA keys are not supported.</translation>
    </message>
    <message>
        <source>Eksponen e dan d bukan pasangan untuk n ini.</source>
        <translation>The exponents e and d are not a pair for this n.</translation>
    </message>
    <message>
        <source>Berkas ini bukan PEM: tidak ada baris -----BEGIN ...-----.</source>
        <translation>This file is not PEM: there is no -----BEGIN ...----- line.</translation>
    </message>
    <message>
        <source>PEM tidak valid: baris BEGIN tidak lengkap.</source>
        <translation>Invalid PEM: the BEGIN line is incomplete.</translation>
    </message>
    <message>
        <source>PEM tidak valid: tidak ada baris %1.</source>
        <translation>Invalid PEM: there is no %1 line.</translation>
    </message>
    <message>
        <source>Kunci ini terenkripsi dengan passphrase: buka dulu dengan openssl pkey -in KUNCI.pem -out POLOS.pem.</source>
        <translation>This key is encrypted with a passphrase: open it first with openssl pkey -in KUNCI.pem -out POLOS.pem.</translation>
    </message>
    <message>
        <source>PEM berlabel %1 bukan kunci RSA yang dikenal.</source>
        <translation>A PEM labelled %1 is not an RSA key known here.</translation>
    </message>
    <message>
        <source>Lembar kerja RSA: jawaban</source>
        <translation>RSA worksheet: answers</translation>
    </message>
    <message>
        <source>Lembar kerja RSA</source>
        <translation>RSA worksheet</translation>
    </message>
    <message>
        <source>Seed %1. Nama: ____________________  Kelas: __________</source>
        <translation>Seed %1. Name: ____________________  Class: __________</translation>
    </message>
    <message>
        <source>1. Eksponen privat d dengan algoritme Euclid yang diperluas</source>
        <translation>1. The private exponent d by the extended Euclidean algorithm</translation>
    </message>
    <message>
        <source>p = %1 dan q = %2, jadi n = %3 dan phi = (p - 1)(q - 1) = %4. Kunci publik e = %5.</source>
        <translation>p = %1 and q = %2, so n = %3 and phi = (p - 1)(q - 1) = %4. The public key e = %5.</translation>
    </message>
    <message>
        <source>Lengkapi tabel: setiap baris membagi r dua baris sebelumnya dengan r baris sebelumnya (hasil bagi q), lalu r, s dan t baru = yang dua baris sebelumnya dikurangi q kali yang sebelumnya. Berhenti pada sisa 0; t pada baris dengan sisa 1 adalah invers e modulo phi.</source>
        <translation>Complete the table: every row divides the r of two rows before by the r of the row before (quotient q), then the new r, s and t = those of two rows before less q times those of the row before. Stop at remainder 0; the t in the row with remainder 1 is the inverse of e modulo phi.</translation>
    </message>
    <message>
        <source>Eksponen privat d (dalam 1 sampai phi - 1, atau phi + 1 bila e = 1)</source>
        <translation>Private exponent d (from 1 to phi - 1, or phi + 1 when e = 1)</translation>
    </message>
    <message>
        <source>2. Kuadrat dan kali</source>
        <translation>2. Square and multiply</translation>
    </message>
    <message>
        <source>Dokumen &quot;%1&quot; memiliki digest MD5 %2; digit kodenya %3. Dengan n = %4 lebar blok B = %5, jadi potongan pertama m = %6.</source>
        <translation>The document &quot;%1&quot; has the MD5 digest %2; its code digits are %3. With n = %4 the block width is B = %5, so the first slice is m = %6.</translation>
    </message>
    <message>
        <source>Hitung m^d mod n dengan d dari latihan 1, ditulis dalam biner: untuk setiap bit, kuadratkan nilai (mulai dari 1) modulo n; bila bit 1, kalikan juga dengan m modulo n.</source>
        <translation>Compute m^d mod n with d from exercise 1, written in binary: for every bit, square the value (starting from 1) modulo n; for a bit 1, also multiply it by m modulo n.</translation>
    </message>
    <message>
        <source>Hitung m^d mod n dengan d = %1 (biner %2): untuk setiap bit, kuadratkan nilai (mulai dari 1) modulo n; bila bit 1, kalikan juga dengan m modulo n.</source>
        <translation>Compute m^d mod n with d = %1 (binary %2): for every bit, square the value (starting from 1) modulo n; for a bit 1, also multiply it by m modulo n.</translation>
    </message>
    <message>
        <source>3. Token tanda tangan</source>
        <translation>3. The signature tokens</translation>
    </message>
    <message>
        <source>Setiap potongan menjadi m^d mod n, ditulis dalam heksadesimal.</source>
        <translation>Each slice becomes m^d mod n, written in hexadecimal.</translation>
    </message>
    <message>
        <source>4. Keputusan atas dokumen yang diubah</source>
        <translation>4. The verdict on the changed document</translation>
    </message>
    <message>
        <source>Seseorang mengganti dokumen bertanda tangan itu menjadi &quot;%1&quot; dan membiarkan tanda tangannya. Tanda tangan, didekripsi dengan e dan n, memberi digest %2; digest MD5 dokumen yang diubah (huruf besar) adalah %3.</source>
        <translation>Someone changed that signed document into &quot;%1&quot; and left its signature. The signature, decrypted with e and n, gives the digest %2; the MD5 digest of the changed document (upper-cased) is %3.</translation>
    </message>
    <message>
        <source>Posisi pertama yang berbeda</source>
        <translation>First position that differs</translation>
    </message>
    <message>
        <source>Keputusan</source>
        <translation>Verdict</translation>
    </message>
    <message>
        <source>Menyiapkan jalan...</source>
        <translation>Preparing the road...</translation>
    </message>
    <message>
        <source>pencarian tabrakan memberi dua dokumen dengan MD5 berbeda</source>
        <translation>the collision search gave two documents of different MD5</translation>
    </message>
    <message>
        <source>--count harus 2 sampai %1, bukan %2</source>
        <translation>--count must be 2 to %1, not %2</translation>
    </message>
    <message>
        <source>opsi --bound hanya untuk --method p-1</source>
        <translation>option --bound is for --method p-1 only</translation>
    </message>
    <message>
        <source>Jumlah digit minimal 3.</source>
        <translation>The number of digits is at least 3.</translation>
    </message>
    <message>
        <source>Jumlah digit minimal 1.</source>
        <translation>The number of digits is at least 1.</translation>
    </message>
    <message>
        <source>Jumlah digit paling banyak 1000.</source>
        <translation>The number of digits is at most 1000.</translation>
    </message>
    <message>
        <source>Nilai p dan q harus lebih besar dari 1.</source>
        <translation>p and q must be greater than 1.</translation>
    </message>
    <message>
        <source>Tidak ada kunci publik dengan jumlah digit ini yang relatif prima terhadap phi dan n.</source>
        <translation>No public key of this many digits is coprime to phi and n.</translation>
    </message>
    <message>
        <source>Kunci publik harus lebih besar dari 0 dan relatif prima terhadap phi.</source>
        <translation>The public key must be greater than 0 and coprime to phi.</translation>
    </message>
    <message>
        <source>Kunci dan nilai n tidak boleh negatif.</source>
        <translation>The key and n must not be negative.</translation>
    </message>
    <message>
        <source>Nilai n tidak boleh nol.</source>
        <translation>n must not be zero.</translation>
    </message>
    <message>
        <source>Kunci dan nilai n paling banyak 2000 digit.</source>
        <translation>The key and n have at most 2000 digits.</translation>
    </message>
    <message>
        <source>Nilai n harus terdiri dari minimal 2 digit.</source>
        <translation>n must have at least 2 digits.</translation>
    </message>
    <message>
        <source>Tanda tangan tidak valid: &apos;%1&apos; bukan bilangan heksadesimal.</source>
        <translation>Invalid signature: &apos;%1&apos; is not a hexadecimal number.</translation>
    </message>
    <message>
        <source>Tanda tangan tidak valid: jumlah digit blok terakhir terlalu besar.</source>
        <translation>Invalid signature: the digit count of the last block is too large.</translation>
    </message>
    <message>
        <source>Dokumen terlalu besar untuk dibuka (lebih dari 256 MiB).</source>
        <translation>The document is too large to open (more than 256 MiB).</translation>
    </message>
    <message>
        <source>File kunci terlalu besar (lebih dari 1 MiB).</source>
        <translation>The key file is too large (more than 1 MiB).</translation>
    </message>
    <message>
        <source>Dokumen berubah selama ditandatangani; tidak ada yang ditulis.</source>
        <translation>The document changed while it was being signed; nothing was written.</translation>
    </message>
</context>
</TS>

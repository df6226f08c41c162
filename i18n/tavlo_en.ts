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
        <source>opsi %1 memerlukan nilai</source>
        <translation>option %1 needs a value</translation>
    </message>
    <message>
        <source>opsi -q dan -v tidak dapat dipakai bersama</source>
        <translation>options -q and -v cannot be used together</translation>
    </message>
    <message>
        <source>opsi tidak dikenal: %1</source>
        <translation>unknown option: %1</translation>
    </message>
    <message>
        <source>opsi %1 diberikan lebih dari sekali</source>
        <translation>option %1 given more than once</translation>
    </message>
    <message>
        <source>opsi %1 wajib diberikan</source>
        <translation>option %1 must be given</translation>
    </message>
    <message>
        <source>perintah belum diberikan</source>
        <translation>no command given</translation>
    </message>
    <message>
        <source>perintah tidak dikenal: %1</source>
        <translation>unknown command: %1</translation>
    </message>
    <message>
        <source>%1 (lihat tavlo-cli --help)</source>
        <translation>%1 (see tavlo-cli --help)</translation>
    </message>
    <message>
        <source>menampilkan bantuan ini lalu keluar</source>
        <translation>show this help and exit</translation>
    </message>
    <message>
        <source>berkas %1 belum diberikan</source>
        <translation>file %1 not given</translation>
    </message>
    <message>
        <source>argumen tidak dikenal: %1</source>
        <translation>unknown argument: %1</translation>
    </message>
    <message>
        <source>opsi %1 tidak dapat dipakai bersama %2</source>
        <translation>option %1 cannot be used together with %2</translation>
    </message>
    <message>
        <source>opsi %1 memerlukan %2</source>
        <translation>option %1 needs %2</translation>
    </message>
    <message>
        <source>nilai tidak valid: %1</source>
        <translation>value not valid: %1</translation>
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
</context>
</TS>

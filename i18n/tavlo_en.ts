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
</context>
</TS>

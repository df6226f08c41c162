<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id_ID">
<context>
    <name>Kalvor</name>
    <message>
        <source>Decrypt</source>
        <translation>Dekripsi</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <translation>Enkripsi</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Electronic Code Book</source>
        <translation>Buku Kode Elektronik</translation>
    </message>
    <message>
        <source>Cipher Block Chaining</source>
        <translation>Rantai Blok Sandi</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Cari</translation>
    </message>
    <message>
        <source>&amp;Find:</source>
        <translation>&amp;Cari:</translation>
    </message>
    <message>
        <source>&amp;Hex bytes, such as 45 4E 43</source>
        <translation>Byte &amp;heksa, seperti 45 4E 43</translation>
    </message>
    <message>
        <source>&amp;Text, as the character column shows it</source>
        <translation>&amp;Teks, seperti di kolom karakter</translation>
    </message>
    <message>
        <source>Type the text as characters of Windows-1252.</source>
        <translation>Ketik teks sebagai karakter Windows-1252.</translation>
    </message>
    <message>
        <source>Type the bytes as pairs of hexadecimal digits, such as 45 4E 43 or 454E43.</source>
        <translation>Ketik byte sebagai pasangan digit heksadesimal, seperti 45 4E 43 atau 454E43.</translation>
    </message>
    <message>
        <source>Go to Offset</source>
        <translation>Ke Offset</translation>
    </message>
    <message>
        <source>The caret is at offset %1 (0x%2): %3.</source>
        <translation>Kursor ada di offset %1 (0x%2): %3.</translation>
    </message>
    <message>
        <source>decimal, or hexadecimal after 0x</source>
        <translation>desimal, atau heksadesimal setelah 0x</translation>
    </message>
    <message>
        <source>&amp;Offset:</source>
        <translation>&amp;Offset:</translation>
    </message>
    <message>
        <source>Type the offset in decimal (4096) or in hexadecimal after 0x (0x1000).</source>
        <translation>Ketik offset dalam desimal (4096) atau heksadesimal setelah 0x (0x1000).</translation>
    </message>
    <message>
        <source>Offset %1 lies past the end: the file holds %2 bytes, at offsets 0 to %3.</source>
        <translation>Offset %1 melewati akhir file: file berisi %2 byte, di offset 0 sampai %3.</translation>
    </message>
    <message>
        <source>%1 hex, %2 decimal, character %3</source>
        <translation>%1 heksa, %2 desimal, karakter %3</translation>
    </message>
    <message>
        <source>The text &quot;%1&quot; is nowhere in the file.</source>
        <translation>Teks &quot;%1&quot; tidak ada di dalam file.</translation>
    </message>
    <message>
        <source>The bytes %1 are nowhere in the file.</source>
        <translation>Byte %1 tidak ada di dalam file.</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Salin</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>&amp;Cari...</translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <translation>Cari &amp;Berikutnya</translation>
    </message>
    <message>
        <source>&amp;Go to Offset...</source>
        <translation>&amp;Ke Offset...</translation>
    </message>
    <message>
        <source>Key:</source>
        <translation>Kunci:</translation>
    </message>
    <message>
        <source>8 or more characters</source>
        <translation>8 karakter atau lebih</translation>
    </message>
    <message>
        <source>The key: at least 8 characters, each one of Windows-1252 (one byte each: letters, digits, signs, Latin accented letters). Its length is the cipher&apos;s block length, so a file decrypts only with the key of the same length that encrypted it.</source>
        <translation>Kunci: paling sedikit 8 karakter, masing-masing dari Windows-1252 (satu byte per karakter: huruf, angka, tanda, huruf Latin beraksen). Panjangnya adalah panjang blok sandi, jadi file hanya dapat didekripsi dengan kunci sepanjang kunci yang mengenkripsinya.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Buka</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tutup</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Tentang</translation>
    </message>
    <message>
        <source>Source File:</source>
        <translation>File Sumber:</translation>
    </message>
    <message>
        <source>Result File:</source>
        <translation>File Hasil:</translation>
    </message>
    <message>
        <source>Encrypted Files (*.enc)|*.enc|All Files|*.*</source>
        <translation>File Terenkripsi (*.enc)|*.enc|Semua File|*.*</translation>
    </message>
    <message>
        <source>All Files|*.*</source>
        <translation>Semua File|*.*</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Galat</translation>
    </message>
    <message>
        <source>Kalvor %1

By:
  Kalvor developers
  Released under the MIT licence</source>
        <translation>Kalvor %1

Oleh:
  Pengembang Kalvor
  Dirilis dengan lisensi MIT</translation>
    </message>
    <message>
        <source>Kalvor encrypts files with a block cipher for learning, shown in hex views.</source>
        <translation>Kalvor mengenkripsi file dengan sandi blok untuk belajar, ditampilkan dalam tampilan heksa.</translation>
    </message>
</context>
</TS>

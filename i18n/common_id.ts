<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id_ID">
<context>
    <name>Common</name>
    <message>
        <source>Confirm Save As</source>
        <translation>Konfirmasi Simpan</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 sudah ada.
Apakah Anda ingin menggantinya?</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ya</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Tidak</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Bahasa</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Galat</translation>
    </message>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Terjadi galat yang tidak terduga.</translation>
    </message>
    <message>
        <source>Usage: %1 [options] [file]
%2

Options:
  -h, --help      Displays this help and exits.
  --version       Displays version information and exits.
  --lang id|en    Indonesian or English, whatever the system&apos;s
                  language.
  Qt&apos;s own options, such as -platform NAME and -style NAME, are
  accepted too.

Arguments:
  file            The file to open.
</source>
        <translation>Penggunaan: %1 [opsi] [file]
%2

Opsi:
  -h, --help      Menampilkan bantuan ini lalu keluar.
  --version       Menampilkan informasi versi lalu keluar.
  --lang id|en    Bahasa Indonesia atau Inggris, apa pun bahasa
                  sistem.
  Opsi Qt sendiri, seperti -platform NAMA dan -style NAMA, juga
  diterima.

Argumen:
  file            File yang dibuka.
</translation>
    </message>
    <message>
        <source>%1: unknown language &quot;%2&quot; for --lang: id or en</source>
        <translation>%1: bahasa &quot;%2&quot; tidak dikenal untuk --lang: id atau en</translation>
    </message>
    <message>
        <source>%1: one file at most, not %2</source>
        <translation>%1: paling banyak satu file, bukan %2</translation>
    </message>
</context>
<context>
    <name>Kalvor</name>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no such text</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Nowhere</name>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TAVLO</name>
    <message>
        <source>Batal</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>

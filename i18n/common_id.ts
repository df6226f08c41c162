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
    <message>
        <source>Usage</source>
        <translation>Penggunaan</translation>
    </message>
    <message>
        <source>OPTIONS</source>
        <translation>OPSI</translation>
    </message>
    <message>
        <source>SUBCOMMAND</source>
        <translation>PERINTAH</translation>
    </message>
    <message>
        <source>SUBCOMMANDS</source>
        <translation>PERINTAH</translation>
    </message>
    <message>
        <source>Positionals</source>
        <translation>Argumen</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opsi</translation>
    </message>
    <message>
        <source>Subcommands</source>
        <translation>Perintah</translation>
    </message>
    <message>
        <source>REQUIRED</source>
        <translation>WAJIB</translation>
    </message>
    <message>
        <source>TEXT</source>
        <translation>TEKS</translation>
    </message>
    <message>
        <source>Excludes</source>
        <translation>Tidak bersama</translation>
    </message>
    <message>
        <source>Needs</source>
        <translation>Memerlukan</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>FILE</translation>
    </message>
    <message>
        <source>INT</source>
        <translation>BILANGAN</translation>
    </message>
    <message>
        <source>UINT</source>
        <translation>BILANGAN</translation>
    </message>
    <message>
        <source>the language of the texts: id (Indonesian) or en (English); by default the system&apos;s</source>
        <translation>bahasa teks: id (Indonesia) atau en (Inggris); bawaannya bahasa sistem</translation>
    </message>
    <message>
        <source>unknown language &quot;%1&quot; for --lang: id or en</source>
        <translation>bahasa &quot;%1&quot; tidak dikenal untuk --lang: id atau en</translation>
    </message>
    <message>
        <source>option %1 needs a value</source>
        <translation>opsi %1 memerlukan nilai</translation>
    </message>
    <message>
        <source>show this help and exit</source>
        <translation>menampilkan bantuan ini lalu keluar</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>perintah belum diberikan</translation>
    </message>
    <message>
        <source>unknown command: %1 (the commands are %2)</source>
        <translation>perintah tidak dikenal: %1 (perintahnya %2)</translation>
    </message>
    <message>
        <source>unknown option: %1</source>
        <translation>opsi tidak dikenal: %1</translation>
    </message>
    <message>
        <source>option %1 takes no value</source>
        <translation>opsi %1 tidak menerima nilai</translation>
    </message>
    <message>
        <source>option %1 is given more than once</source>
        <translation>opsi %1 diberikan lebih dari sekali</translation>
    </message>
    <message>
        <source>option %1 must be given</source>
        <translation>opsi %1 wajib diberikan</translation>
    </message>
    <message>
        <source>no %1 file given</source>
        <translation>berkas %1 belum diberikan</translation>
    </message>
    <message>
        <source>more than one %1 given: %2</source>
        <translation>terlalu banyak berkas %1: %2</translation>
    </message>
    <message>
        <source>unexpected argument: %1</source>
        <translation>argumen tidak dikenal: %1</translation>
    </message>
    <message>
        <source>option %1 cannot be given together with %2</source>
        <translation>opsi %1 tidak dapat dipakai bersama %2</translation>
    </message>
    <message>
        <source>option %1 needs %2</source>
        <translation>opsi %1 memerlukan %2</translation>
    </message>
    <message>
        <source>invalid value: %1: %2</source>
        <translation>nilai tidak valid: %1: %2</translation>
    </message>
    <message>
        <source>Value %1 is not a whole number from %2 to %3</source>
        <translation>Nilai %1 bukan bilangan bulat dari %2 sampai %3</translation>
    </message>
    <message>
        <source>Value %1 is not a number from %2 to %3</source>
        <translation>Nilai %1 bukan bilangan dari %2 sampai %3</translation>
    </message>
    <message>
        <source>Value %1 is not one of %2</source>
        <translation>Nilai %1 bukan salah satu dari %2</translation>
    </message>
</context>
</TS>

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
    <message>
        <source>Exit status: 0 on success, 1 on an error, 2 on bad usage, 3 (decrypt) the encrypted file is cut short: OUTPUT holds what could be restored.</source>
        <translation>Status keluar: 0 berhasil, 1 galat, 2 penggunaan salah, 3 (decrypt) file terenkripsi terpotong: OUTPUT berisi apa yang dapat dipulihkan.</translation>
    </message>
    <message>
        <source>Encrypts SOURCE into a file that begins with &quot;ENC&quot;, in code-book or chaining mode.</source>
        <translation>Mengenkripsi SOURCE menjadi file yang diawali &quot;ENC&quot;, dalam mode buku kode atau rantai.</translation>
    </message>
    <message>
        <source>Decrypts SOURCE, a file that begins with &quot;ENC&quot; and a mode byte of 0 or 1, with the key it was encrypted under.</source>
        <translation>Mendekripsi SOURCE, file yang diawali &quot;ENC&quot; dan byte mode 0 atau 1, dengan kunci yang mengenkripsinya.</translation>
    </message>
    <message>
        <source>ecb: Electronic Code Book; cbc: Cipher Block Chaining</source>
        <translation>ecb: Electronic Code Book (Buku Kode Elektronik); cbc: Cipher Block Chaining (Rantai Blok Sandi)</translation>
    </message>
    <message>
        <source>cbc: the initial vector, as many bytes as the key has characters, in hexadecimal (two digits a byte); by default every encryption draws a new one from the system&apos;s secure random source</source>
        <translation>cbc: vektor awal, sebanyak byte karakter kunci, dalam heksadesimal (dua digit per byte); bawaannya setiap enkripsi mengambil yang baru dari sumber acak aman sistem</translation>
    </message>
    <message>
        <source>take the key from the first line of FILE (a regular file of at most 1 MiB); without it from KALVOR_KEY, else from the terminal</source>
        <translation>mengambil kunci dari baris pertama FILE (file biasa paling besar 1 MiB); tanpanya dari KALVOR_KEY, kalau tidak dari terminal</translation>
    </message>
    <message>
        <source>the encrypted file; &quot;-&quot; for standard output</source>
        <translation>file terenkripsi; &quot;-&quot; untuk keluaran standar</translation>
    </message>
    <message>
        <source>the decrypted file; &quot;-&quot; for standard output</source>
        <translation>file hasil dekripsi; &quot;-&quot; untuk keluaran standar</translation>
    </message>
    <message>
        <source>SOURCE without its last extension</source>
        <translation>SOURCE tanpa ekstensi terakhirnya</translation>
    </message>
    <message>
        <source>the file to encrypt; &quot;-&quot; for standard input, which needs -o</source>
        <translation>file yang dienkripsi; &quot;-&quot; untuk masukan standar, yang memerlukan -o</translation>
    </message>
    <message>
        <source>the file to decrypt; &quot;-&quot; for standard input, which needs -o</source>
        <translation>file yang didekripsi; &quot;-&quot; untuk masukan standar, yang memerlukan -o</translation>
    </message>
    <message>
        <source>say nothing but errors and security warnings</source>
        <translation>hanya menampilkan galat dan peringatan keamanan</translation>
    </message>
    <message>
        <source>say what is done, step by step, on standard error</source>
        <translation>menampilkan setiap langkah yang dikerjakan pada keluaran galat</translation>
    </message>
    <message>
        <source>An OUTPUT file is written whole or not at all; standard output is not: what was sent stays sent when a later step fails.</source>
        <translation>File OUTPUT ditulis utuh atau tidak sama sekali; keluaran standar tidak: yang sudah terkirim tetap terkirim bila langkah berikutnya gagal.</translation>
    </message>
    <message>
        <source>the key is never given as an argument, where others could read it: use --key-file or the environment variable KALVOR_KEY</source>
        <translation>kunci tidak pernah diberikan sebagai argumen, yang dapat dibaca orang lain: pakai --key-file atau variabel lingkungan KALVOR_KEY</translation>
    </message>
    <message>
        <source>unknown mode %1 (the modes are ecb and cbc)</source>
        <translation>mode tidak dikenal %1 (modenya ecb dan cbc)</translation>
    </message>
    <message>
        <source>with &quot;-&quot; as SOURCE no output name can be derived: give one with -o OUTPUT, or -o - for standard output</source>
        <translation>dengan &quot;-&quot; sebagai SOURCE nama keluaran tidak dapat diturunkan: berikan dengan -o OUTPUT, atau -o - untuk keluaran standar</translation>
    </message>
    <message>
        <source>the key file is a regular file, not standard input: use --key-file FILE or the environment variable KALVOR_KEY</source>
        <translation>file kunci adalah file biasa, bukan masukan standar: pakai --key-file FILE atau variabel lingkungan KALVOR_KEY</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>masukan standar</translation>
    </message>
    <message>
        <source>standard output</source>
        <translation>keluaran standar</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>tidak dapat membuka %1: %2</translation>
    </message>
    <message>
        <source>%1 is not an encrypted file: it must begin with &quot;ENC&quot; and a mode byte of 0 or 1</source>
        <translation>%1 bukan file terenkripsi: file harus diawali &quot;ENC&quot; dan byte mode 0 atau 1</translation>
    </message>
    <message>
        <source>cannot derive an output name from %1, whose name has no extension: give one with -o OUTPUT</source>
        <translation>nama keluaran tidak dapat diturunkan dari %1, yang namanya tanpa ekstensi: berikan dengan -o OUTPUT</translation>
    </message>
    <message>
        <source>the output %1 is the source; give another with -o</source>
        <translation>keluaran %1 adalah sumbernya; berikan yang lain dengan -o</translation>
    </message>
    <message>
        <source>the output %1 is the key file %2; give another with -o</source>
        <translation>keluaran %1 adalah file kunci %2; berikan yang lain dengan -o</translation>
    </message>
    <message>
        <source>%1 bytes of plain text</source>
        <translation>%1 byte teks asli</translation>
    </message>
    <message>
        <source>its header itself is cut</source>
        <translation>kepalanya sendiri terpotong</translation>
    </message>
    <message>
        <source>%1 holds fewer bytes than its header announces (%2): %3 bytes were restored to %4, the last of them possibly wrong; either the file was cut short or the key is not as long as the one that encrypted it</source>
        <translation>%1 berisi lebih sedikit byte daripada yang disebut kepalanya (%2): %3 byte dipulihkan ke %4, yang terakhir mungkin salah; file terpotong atau kuncinya tidak sepanjang kunci yang mengenkripsinya</translation>
    </message>
    <message>
        <source>cannot write to %1: %2</source>
        <translation>tidak dapat menulis ke %1: %2</translation>
    </message>
    <message>
        <source>Try &apos;kalvor-cli --help&apos;.</source>
        <translation>Coba &apos;kalvor-cli --help&apos;.</translation>
    </message>
    <message>
        <source>Try &apos;kalvor-cli %1 --help&apos;.</source>
        <translation>Coba &apos;kalvor-cli %1 --help&apos;.</translation>
    </message>
    <message>
        <source>Error writing to file.</source>
        <translation>Galat saat menulis ke file.</translation>
    </message>
    <message>
        <source>Exit status: 0 on success, 1 on an error (for recover-key also: no key found), 2 on bad usage.
</source>
        <translation>Status keluar: 0 berhasil, 1 galat (untuk recover-key juga: tidak ada kunci yang ditemukan), 2 penggunaan salah.
</translation>
    </message>
    <message>
        <source>Shows the road of Kalvor&apos;s cipher and how to break it.</source>
        <translation>Menunjukkan jalan sandi Kalvor dan cara memecahkannya.</translation>
    </message>
    <message>
        <source>Walks through the encryption of SOURCE, or the decryption of an encrypted file, block by block, as encrypt and decrypt would do it, without writing anything. A file that begins with &quot;ENC&quot; and a mode byte of 0 or 1 is decrypted unless --mode is given. The key comes from --key-file, else KALVOR_KEY, else the terminal. In chaining mode the IV is drawn afresh, as encrypt draws a new one every time; give the same --iv HEX to explain and encrypt to follow one road.</source>
        <translation>Menelusuri enkripsi SOURCE, atau dekripsi file terenkripsi, blok demi blok, seperti yang dikerjakan encrypt dan decrypt, tanpa menulis apa pun. File yang diawali &quot;ENC&quot; dan byte mode 0 atau 1 didekripsi kecuali --mode diberikan. Kuncinya dari --key-file, kalau tidak dari KALVOR_KEY, kalau tidak dari terminal. Dalam mode rantai IV diambil baru, seperti encrypt mengambil yang baru setiap kali; berikan --iv HEX yang sama kepada explain dan encrypt untuk mengikuti satu jalan.</translation>
    </message>
    <message>
        <source>encrypt in ecb (the default) or cbc mode</source>
        <translation>enkripsi dalam mode ecb (bawaan) atau cbc</translation>
    </message>
    <message>
        <source>chaining mode: the initial vector in hexadecimal, as many bytes as the key</source>
        <translation>mode rantai: vektor awal dalam heksadesimal, sebanyak byte kunci</translation>
    </message>
    <message>
        <source>take the key from the first line of FILE</source>
        <translation>mengambil kunci dari baris pertama FILE</translation>
    </message>
    <message>
        <source>how many blocks to show before the last one</source>
        <translation>banyak blok yang ditampilkan sebelum blok terakhir</translation>
    </message>
    <message>
        <source>write the values as one JSON object</source>
        <translation>menulis nilainya sebagai satu objek JSON</translation>
    </message>
    <message>
        <source>also write the road as a printable HTML page to FILE</source>
        <translation>juga menulis jalannya sebagai halaman HTML yang dapat dicetak ke FILE</translation>
    </message>
    <message>
        <source>the file to explain</source>
        <translation>file yang dijelaskan</translation>
    </message>
    <message>
        <source>The known-plaintext attack: recovers the key of an encrypted file from the start of its plain text. One block of known text gives the key; the next block checks it. In code-book mode every key length that the file&apos;s size allows is tried.</source>
        <translation>Serangan teks asli yang diketahui: memulihkan kunci file terenkripsi dari awal teks aslinya. Satu blok teks yang diketahui memberikan kuncinya; blok berikutnya mengujinya. Dalam mode buku kode setiap panjang kunci yang dimungkinkan ukuran file dicoba.</translation>
    </message>
    <message>
        <source>a file that begins with the plain text</source>
        <translation>file yang diawali teks aslinya</translation>
    </message>
    <message>
        <source>the encrypted file</source>
        <translation>file terenkripsi</translation>
    </message>
    <message>
        <source>also write the recovery as a printable HTML page to FILE</source>
        <translation>juga menulis pemulihannya sebagai halaman HTML yang dapat dicetak ke FILE</translation>
    </message>
    <message>
        <source>Draws the bytes of any file as a PNG picture: three bytes a pixel (red, green, blue), W pixels a row. Encrypted in code-book mode, a picture with large plain areas keeps its outline; chaining mode turns it to noise.</source>
        <translation>Menggambar byte file apa pun sebagai gambar PNG: tiga byte per piksel (merah, hijau, biru), W piksel per baris. Dienkripsi dalam mode buku kode, gambar dengan bidang polos yang luas tetap memperlihatkan garis bentuknya; mode rantai mengubahnya menjadi derau.</translation>
    </message>
    <message>
        <source>pixels a row</source>
        <translation>piksel per baris</translation>
    </message>
    <message>
        <source>bytes to leave out at the start, such as a header</source>
        <translation>byte yang dilewati di awal, seperti kepala file</translation>
    </message>
    <message>
        <source>the file to draw</source>
        <translation>file yang digambar</translation>
    </message>
    <message>
        <source>the PNG file to write</source>
        <translation>file PNG yang ditulis</translation>
    </message>
    <message>
        <source>Writes a worksheet of the block cipher for one student as an HTML page: one block of XOR and rotation in code-book mode and one block of chaining, with a key of 8 letters and a plain text of two blocks drawn from the student&apos;s seed.</source>
        <translation>Menulis lembar kerja sandi blok untuk seorang siswa sebagai halaman HTML: satu blok XOR dan rotasi dalam mode buku kode dan satu blok rantai, dengan kunci 8 huruf dan teks asli dua blok yang diambil dari seed siswa.</translation>
    </message>
    <message>
        <source>the HTML page to write</source>
        <translation>halaman HTML yang ditulis</translation>
    </message>
    <message>
        <source>the student&apos;s number: the same seed gives the same values; without one, a seed is drawn and printed on the page</source>
        <translation>nomor siswa: seed yang sama memberikan nilai yang sama; tanpanya, seed diambil dan dicetak di halaman</translation>
    </message>
    <message>
        <source>the values the student computes, separated by commas: xor, rotation, chain (default: all)</source>
        <translation>nilai yang dihitung siswa, dipisahkan koma: xor, rotation, chain (bawaan: semuanya)</translation>
    </message>
    <message>
        <source>the same page with every blank filled in</source>
        <translation>halaman yang sama dengan setiap isian terisi</translation>
    </message>
    <message>
        <source>also write plain.txt, key.txt and iv.txt, the worksheet&apos;s values, to this folder</source>
        <translation>juga menulis plain.txt, key.txt dan iv.txt, nilai lembar kerja, ke folder ini</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos;.</source>
        <translation>Coba &apos;%1 --help&apos;.</translation>
    </message>
    <message>
        <source>Usage:
  kalvor-cli encrypt [--mode ecb|cbc] [--iv HEX] [--key-file FILE] [-o OUTPUT] SOURCE
  kalvor-cli decrypt [--key-file FILE] [-o OUTPUT] SOURCE
  kalvor-cli explain [--mode ecb|cbc] [--iv HEX] [--key-file FILE] [--blocks N] [--json]
                     [--html OUT.html] SOURCE
  kalvor-cli recover-key --known PLAIN --encrypted FILE.enc [--json] [--html OUT.html]
  kalvor-cli break FILE.enc [-o PLAIN] [--json] [--html OUT.html]
  kalvor-cli picture [--width W] [--skip N] FILE -o OUT.png
  kalvor-cli worksheet -o OUT.html [--seed S] [--blank LIST] [--answers] [--inputs DIR]
  kalvor-cli COMMAND --help
  kalvor-cli --help
  kalvor-cli --version

Encrypts SOURCE into an encrypted file that begins with &quot;ENC&quot;, or decrypts such a file back.

  --mode ecb|cbc   Electronic Code Book (the default) or Cipher Block Chaining
  --iv HEX         chaining mode: the initial vector, as many bytes as the key has characters
                   (two hexadecimal digits a byte), for worksheets and tests; by default every
                   encryption draws a new one from the system&apos;s secure random source
  --key-file FILE  take the key from the first line of FILE
  -o OUTPUT        the output file; by default SOURCE followed by &quot;.enc&quot; when encrypting,
                   and SOURCE without its last extension when decrypting
  -q, --quiet      say nothing but errors and security warnings
  -v, --verbose    say what is done, step by step, on standard error
  --lang id|en     Indonesian or English texts; by default the system&apos;s language

A SOURCE of &quot;-&quot; is standard input, an OUTPUT of &quot;-&quot; standard output (then OUTPUT is not written
whole or not at all: what was sent stays sent). With &quot;-&quot; as SOURCE, -o must be given.

The key is taken from --key-file, else from the environment variable KALVOR_KEY, else it is
asked for on the terminal without echo. It is never given as an argument. It must be at least
8 characters long; each character becomes one byte (Windows-1252), and its length is the
cipher&apos;s block length.

explain walks through the encryption of SOURCE (or the decryption of an encrypted file) block by
block without writing anything; recover-key recovers the key from known plain text; picture draws
a file&apos;s bytes as a PNG; worksheet writes a page of exercises for one student&apos;s seed. explain and
recover-key and break write their road as a printable page with --html. Every command has its own
--help.

Exit status: 0 on success, 1 on an error, 2 on bad usage, 3 when decrypt found the encrypted
file cut short: it holds fewer bytes than its header announces, and OUTPUT holds what could be
restored (as many bytes as the file still holds, the last of them possibly wrong). A key of
another length than the one that encrypted the file can look the same. 4 when break is not sure
of the key: the file is too short or too random to decide every key byte, and it shows the
candidates (with -o, PLAIN holds the file decrypted with the most probable key).

decrypt warns on standard error, and still exits 0, when the zero bytes that pad the last block
do not come back as zeros: the key is probably wrong. A file whose length is a multiple of the
key&apos;s has no padding, and then a wrong key goes unnoticed.

The output may be neither the source nor the key file. A key file must be a regular file of at
most 1 MiB. An interrupted run leaves no temporary file behind and the old output as it was.

Exit statuses and --json output are the same in every language.

The cipher is for learning: it does not protect secrets against a determined attacker.
</source>
        <translation>Penggunaan:
  kalvor-cli encrypt [--mode ecb|cbc] [--iv HEX] [--key-file FILE] [-o OUTPUT] SOURCE
  kalvor-cli decrypt [--key-file FILE] [-o OUTPUT] SOURCE
  kalvor-cli explain [--mode ecb|cbc] [--iv HEX] [--key-file FILE] [--blocks N] [--json]
                     [--html OUT.html] SOURCE
  kalvor-cli recover-key --known PLAIN --encrypted FILE.enc [--json] [--html OUT.html]
  kalvor-cli break FILE.enc [-o PLAIN] [--json] [--html OUT.html]
  kalvor-cli picture [--width W] [--skip N] FILE -o OUT.png
  kalvor-cli worksheet -o OUT.html [--seed S] [--blank LIST] [--answers] [--inputs DIR]
  kalvor-cli COMMAND --help
  kalvor-cli --help
  kalvor-cli --version

Mengenkripsi SOURCE menjadi file terenkripsi yang diawali &quot;ENC&quot;, atau mendekripsi file seperti
itu kembali.

  --mode ecb|cbc   Electronic Code Book (Buku Kode Elektronik, bawaan) atau Cipher Block
                   Chaining (Rantai Blok Sandi)
  --iv HEX         mode rantai: vektor awal, sebanyak byte karakter kunci (dua digit
                   heksadesimal per byte), untuk lembar kerja dan pengujian; bawaannya setiap
                   enkripsi mengambil yang baru dari sumber acak aman sistem
  --key-file FILE  mengambil kunci dari baris pertama FILE
  -o OUTPUT        file keluaran; bawaannya SOURCE ditambah &quot;.enc&quot; saat enkripsi, dan SOURCE
                   tanpa ekstensi terakhirnya saat dekripsi
  -q, --quiet      hanya menampilkan galat dan peringatan keamanan
  -v, --verbose    menampilkan setiap langkah yang dikerjakan pada keluaran galat
  --lang id|en     teks dalam bahasa Indonesia atau Inggris; bawaannya bahasa sistem

SOURCE berupa &quot;-&quot; adalah masukan standar, OUTPUT berupa &quot;-&quot; keluaran standar (lalu OUTPUT tidak
ditulis utuh-atau-tidak-sama-sekali: yang sudah terkirim tetap terkirim). Dengan &quot;-&quot; sebagai
SOURCE, -o wajib diberikan.

Kunci diambil dari --key-file, kalau tidak dari variabel lingkungan KALVOR_KEY, kalau tidak
ditanyakan di terminal tanpa gema. Kunci tidak pernah diberikan sebagai argumen. Panjangnya
paling sedikit 8 karakter; setiap karakter menjadi satu byte (Windows-1252), dan panjangnya
adalah panjang blok sandi.

explain menelusuri enkripsi SOURCE (atau dekripsi file terenkripsi) blok demi blok tanpa
menulis apa pun; recover-key memulihkan kunci dari teks asli yang diketahui; picture
menggambar byte file sebagai PNG; worksheet menulis halaman latihan untuk seed seorang siswa.
explain, recover-key dan break menulis jalannya sebagai halaman yang dapat dicetak dengan
--html. Setiap perintah punya --help sendiri.

Status keluar: 0 berhasil, 1 galat, 2 penggunaan salah, 3 bila decrypt mendapati file
terenkripsi terpotong: isinya lebih sedikit daripada yang disebut kepalanya, dan OUTPUT berisi
apa yang dapat dipulihkan (sebanyak byte yang masih ada di file, yang terakhir mungkin salah).
Kunci dengan panjang lain daripada kunci yang mengenkripsi file dapat terlihat sama. 4 bila
break tidak yakin akan kuncinya: file terlalu pendek atau terlalu acak untuk menentukan setiap
byte kunci, dan break menampilkan calon-calonnya (dengan -o, PLAIN berisi file yang didekripsi
dengan kunci yang paling mungkin).

decrypt memberi peringatan pada keluaran galat, dan tetap keluar dengan 0, bila byte nol yang
mengisi blok terakhir tidak kembali sebagai nol: kuncinya mungkin salah. File yang panjangnya
kelipatan panjang kunci tidak punya isian, dan kunci yang salah tidak ketahuan.

Keluaran tidak boleh berupa sumber atau file kunci. File kunci harus file biasa paling besar
1 MiB. Proses yang terputus tidak meninggalkan file sementara dan keluaran lama tetap seperti
semula.

Status keluar dan keluaran --json sama dalam setiap bahasa.

Sandi ini untuk belajar: sandi ini tidak melindungi rahasia dari penyerang yang gigih.
</translation>
    </message>
    <message>
        <source>Show the &amp;Road</source>
        <translation>Tampilkan &amp;Jalan</translation>
    </message>
    <message>
        <source>Road</source>
        <translation>Jalan</translation>
    </message>
    <message>
        <source>Save As &amp;HTML...</source>
        <translation>Simpan sebagai &amp;HTML...</translation>
    </message>
    <message>
        <source>Save As &amp;PDF...</source>
        <translation>Simpan sebagai &amp;PDF...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Cetak...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Tutup</translation>
    </message>
    <message>
        <source>HTML Pages (*.html)|*.html|All Files|*.*</source>
        <translation>Halaman HTML (*.html)|*.html|Semua File|*.*</translation>
    </message>
    <message>
        <source>PDF Documents (*.pdf)|*.pdf|All Files|*.*</source>
        <translation>Dokumen PDF (*.pdf)|*.pdf|Semua File|*.*</translation>
    </message>
</context>
</TS>

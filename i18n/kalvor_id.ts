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
    <message>
        <source>standard input holds 4 GiB or more, more than any source may</source>
        <translation>masukan standar berisi 4 GiB atau lebih, lebih dari yang boleh untuk sumber mana pun</translation>
    </message>
    <message>
        <source>copied standard input into a temporary file to encrypt it</source>
        <translation>menyalin masukan standar ke file sementara untuk mengenkripsinya</translation>
    </message>
    <message>
        <source>copied standard input into a temporary file to decrypt it</source>
        <translation>menyalin masukan standar ke file sementara untuk mendekripsinya</translation>
    </message>
    <message>
        <source>reading the key from the key file %1</source>
        <translation>membaca kunci dari file kunci %1</translation>
    </message>
    <message>
        <source>reading the key from KALVOR_KEY</source>
        <translation>membaca kunci dari KALVOR_KEY</translation>
    </message>
    <message>
        <source>asking for the key on the terminal</source>
        <translation>meminta kunci di terminal</translation>
    </message>
    <message>
        <source>the key has %1 characters, so blocks of %1 bytes</source>
        <translation>kunci berisi %1 karakter, jadi blok berukuran %1 byte</translation>
    </message>
    <message>
        <source>wrote %1</source>
        <translation>menulis %1</translation>
    </message>
    <message>
        <source>encrypting %1 (%2 bytes) in %3 mode into %4</source>
        <translation>mengenkripsi %1 (%2 byte) dalam mode %3 menjadi %4</translation>
    </message>
    <message>
        <source>decrypting %1 (%2 bytes) in the mode its header names into %3</source>
        <translation>mendekripsi %1 (%2 byte) dalam mode yang disebut kepalanya menjadi %3</translation>
    </message>
    <message>
        <source>restored %1 bytes</source>
        <translation>memulihkan %1 byte</translation>
    </message>
    <message>
        <source>Exit status: 0 the key was found with confidence and the plain file restored, 1 an error, 2 bad usage, 4 not sure: the file is too short or too random to decide every key byte, and the candidates are shown (a PLAIN file is still written, with the most probable key).</source>
        <translation>Status keluar: 0 kunci ditemukan dengan yakin dan file asli dipulihkan, 1 galat, 2 penggunaan salah, 4 tidak yakin: file terlalu pendek atau terlalu acak untuk menentukan setiap byte kunci, dan kandidatnya ditampilkan (file PLAIN tetap ditulis, dengan kunci yang paling mungkin).</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 di %2</translation>
    </message>
    <message>
        <source>%1 at %2 (gives %3)</source>
        <translation>%1 di %2 (memberi %3)</translation>
    </message>
    <message>
        <source>%1 bytes scored as %2</source>
        <translation>%1 byte dinilai sebagai %2</translation>
    </message>
    <message>
        <source>%1 of the %2 key bytes could not be told apart from others and the key&apos;s length is not certain</source>
        <translation>%1 dari %2 byte kunci tidak dapat dibedakan dari yang lain dan panjang kunci tidak pasti</translation>
    </message>
    <message>
        <source>%1 of the %2 key bytes could not be told apart from others</source>
        <translation>%1 dari %2 byte kunci tidak dapat dibedakan dari yang lain</translation>
    </message>
    <message>
        <source>the key&apos;s length is not certain</source>
        <translation>panjang kunci tidak pasti</translation>
    </message>
    <message>
        <source>other keys are nearly as probable</source>
        <translation>kunci lain hampir sama mungkinnya</translation>
    </message>
    <message>
        <source>Key length: the file&apos;s size does not fit its plain length (cut short or changed), so every length up to %1 was ranked by the statistics:</source>
        <translation>Panjang kunci: ukuran file tidak cocok dengan panjang teks aslinya (terpotong atau diubah), jadi setiap panjang sampai %1 diurutkan menurut statistik:</translation>
    </message>
    <message>
        <source>Key length: the file&apos;s size and plain length allow %1 length up to %2 characters (and %3 longer, not tried):</source>
        <translation>Panjang kunci: ukuran file dan panjang teks aslinya memungkinkan %1 panjang sampai %2 karakter (dan %3 yang lebih panjang, tidak dicoba):</translation>
    </message>
    <message>
        <source>Key length: the file&apos;s size and plain length allow %1 lengths up to %2 characters (and %3 longer, not tried); the statistics rank them:</source>
        <translation>Panjang kunci: ukuran file dan panjang teks aslinya memungkinkan %1 panjang sampai %2 karakter (dan %3 yang lebih panjang, tidak dicoba); statistik mengurutkannya:</translation>
    </message>
    <message>
        <source>Key length: the file&apos;s size and plain length allow %1 length:</source>
        <translation>Panjang kunci: ukuran file dan panjang teks aslinya memungkinkan %1 panjang:</translation>
    </message>
    <message>
        <source>Key length: the file&apos;s size and plain length allow %1 lengths; the statistics rank them:</source>
        <translation>Panjang kunci: ukuran file dan panjang teks aslinya memungkinkan %1 panjang; statistik mengurutkannya:</translation>
    </message>
    <message>
        <source>Breaking %1 without its key: %2 mode, %3 plain bytes.</source>
        <translation>Memecahkan %1 tanpa kuncinya: mode %2, %3 byte teks asli.</translation>
    </message>
    <message>
        <source>%1 characters  probability %2</source>
        <translation>%1 karakter  peluang %2</translation>
    </message>
    <message>
        <source>File type: %1</source>
        <translation>Jenis file: %1</translation>
    </message>
    <message>
        <source>none recognised</source>
        <translation>tidak ada yang dikenali</translation>
    </message>
    <message>
        <source>Plain text: read as %1; it read best as text, but its bytes lie %2 nats a byte from the table (more than %3), so the statistics of text were set aside</source>
        <translation>Teks asli: dibaca sebagai %1; paling cocok dibaca sebagai teks, tetapi byte-nya berjarak %2 nat per byte dari tabel (lebih dari %3), jadi statistik teks dikesampingkan</translation>
    </message>
    <message>
        <source>Plain text: read as %1</source>
        <translation>Teks asli: dibaca sebagai %1</translation>
    </message>
    <message>
        <source>Padding: %1 zero bytes pad the last block, each giving its key byte as it is</source>
        <translation>Pengisi: %1 byte nol mengisi blok terakhir, masing-masing memberi byte kuncinya apa adanya</translation>
    </message>
    <message>
        <source>Key: %1, %2 characters, confidence %3</source>
        <translation>Kunci: %1, %2 karakter, keyakinan %3</translation>
    </message>
    <message>
        <source>Key: %1, %2 characters, confidence %3 (not sure)</source>
        <translation>Kunci: %1, %2 karakter, keyakinan %3 (tidak yakin)</translation>
    </message>
    <message>
        <source>bytes: %1</source>
        <translation>byte: %1</translation>
    </message>
    <message>
        <source>The road, key byte by key byte (the other candidates with their probability):</source>
        <translation>Jalannya, byte kunci demi byte kunci (kandidat lain dengan peluangnya):</translation>
    </message>
    <message>
        <source>byte</source>
        <translation>byte</translation>
    </message>
    <message>
        <source>hex</source>
        <translation>hex</translation>
    </message>
    <message>
        <source>char</source>
        <translation>kar</translation>
    </message>
    <message>
        <source>confidence</source>
        <translation>keyakinan</translation>
    </message>
    <message>
        <source>runners-up</source>
        <translation>kandidat lain</translation>
    </message>
    <message>
        <source>evidence</source>
        <translation>bukti</translation>
    </message>
    <message>
        <source>Runners-up:</source>
        <translation>Kandidat lain:</translation>
    </message>
    <message>
        <source>%1 (%2 characters, %3), probability %4</source>
        <translation>%1 (%2 karakter, %3), peluang %4</translation>
    </message>
    <message>
        <source>%1 (%2 characters, %3, %4), probability %5</source>
        <translation>%1 (%2 karakter, %3, %4), peluang %5</translation>
    </message>
    <message>
        <source>The plain file, decrypted with this key: %1</source>
        <translation>File asli, didekripsi dengan kunci ini: %1</translation>
    </message>
    <message>
        <source>the plain file and the page are both %1; give two names</source>
        <translation>file asli dan halaman keduanya %1; berikan dua nama</translation>
    </message>
    <message>
        <source>the output %1 is the encrypted file; give another</source>
        <translation>keluaran %1 adalah file terenkripsi itu; berikan yang lain</translation>
    </message>
    <message>
        <source>breaking %1 (%2 bytes) without its key</source>
        <translation>memecahkan %1 (%2 byte) tanpa kuncinya</translation>
    </message>
    <message>
        <source>nothing to break in %1: %2</source>
        <translation>tidak ada yang dapat dipecahkan di %1: %2</translation>
    </message>
    <message>
        <source>decrypted it with the key found into %1</source>
        <translation>mendekripsinya dengan kunci yang ditemukan menjadi %1</translation>
    </message>
    <message>
        <source>not sure of the key of %1: %2 (confidence %3); the most probable key and the candidates are shown, and the plain file was decrypted with that key</source>
        <translation>tidak yakin akan kunci %1: %2 (keyakinan %3); kunci yang paling mungkin dan kandidatnya ditampilkan, dan file asli didekripsi dengan kunci itu</translation>
    </message>
    <message>
        <source>not sure of the key of %1: %2 (confidence %3); the most probable key and the candidates are shown</source>
        <translation>tidak yakin akan kunci %1: %2 (keyakinan %3); kunci yang paling mungkin dan kandidatnya ditampilkan</translation>
    </message>
    <message>
        <source>Recovers the key of an encrypted file, and its plain file, from the encrypted file alone: the zero bytes that pad the last block, the fixed bytes of file types (PNG, PDF, ZIP and its offspring, JPEG, GIF, a UTF-8 byte order mark, an encrypted file) and the byte statistics of English and Indonesian text. Each key byte comes with its evidence and its confidence.</source>
        <translation>Memulihkan kunci file terenkripsi, dan file aslinya, hanya dari file terenkripsi itu: byte nol yang mengisi blok terakhir, byte tetap jenis file (PNG, PDF, ZIP dan turunannya, JPEG, GIF, tanda urutan byte UTF-8, file terenkripsi) dan statistik byte teks Inggris dan Indonesia. Setiap byte kunci disertai bukti dan keyakinannya.</translation>
    </message>
    <message>
        <source>also decrypt FILE with the key found into PLAIN, written whole or not at all</source>
        <translation>juga mendekripsi FILE dengan kunci yang ditemukan menjadi PLAIN, ditulis utuh atau tidak sama sekali</translation>
    </message>
    <message>
        <source>also write the road as a printable HTML page</source>
        <translation>juga menulis jalannya sebagai halaman HTML yang dapat dicetak</translation>
    </message>
    <message>
        <source>no key given and no terminal to ask for it: use --key-file or the environment variable KALVOR_KEY</source>
        <translation>tidak ada kunci yang diberikan dan tidak ada terminal untuk memintanya: pakai --key-file atau variabel lingkungan KALVOR_KEY</translation>
    </message>
    <message>
        <source>cannot read the key file %1: it is a folder, not a key file</source>
        <translation>file kunci %1 tidak dapat dibaca: itu folder, bukan file kunci</translation>
    </message>
    <message>
        <source>cannot read the key file %1: it is not a regular file (a device or a pipe)</source>
        <translation>file kunci %1 tidak dapat dibaca: itu bukan file biasa (perangkat atau pipa)</translation>
    </message>
    <message>
        <source>cannot read the key file %1: %2</source>
        <translation>file kunci %1 tidak dapat dibaca: %2</translation>
    </message>
    <message>
        <source>it is larger than 1 MiB, which no key file is</source>
        <translation>ukurannya lebih dari 1 MiB, padahal tidak ada file kunci sebesar itu</translation>
    </message>
    <message>
        <source>the key is not valid UTF-8 text</source>
        <translation>kunci bukan teks UTF-8 yang sah</translation>
    </message>
    <message>
        <source>the key holds a character that has no Windows-1252 code; use letters, digits and the signs of Western European text</source>
        <translation>kunci berisi karakter yang tidak punya kode Windows-1252; pakai huruf, digit dan tanda teks Eropa Barat</translation>
    </message>
    <message>
        <source>the key must be at least %1 characters long</source>
        <translation>kunci harus sepanjang sedikitnya %1 karakter</translation>
    </message>
    <message>
        <source>--iv is for chaining mode only: give --mode cbc</source>
        <translation>--iv hanya untuk mode rantai: berikan --mode cbc</translation>
    </message>
    <message>
        <source>--iv takes the initial vector as hexadecimal digits, two a byte (such as 00112233AABBCCDD), not %1</source>
        <translation>--iv menerima vektor awal sebagai digit heksadesimal, dua per byte (seperti 00112233AABBCCDD), bukan %1</translation>
    </message>
    <message>
        <source>--iv gives %1 bytes, but the key has %2 characters: the initial vector is one block, as long as the key</source>
        <translation>--iv memberi %1 byte, tetapi kunci berisi %2 karakter: vektor awal adalah satu blok, sepanjang kunci</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>itu folder</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>itu bukan file biasa</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>file itu kosong</translation>
    </message>
    <message>
        <source>it cannot be mapped into memory</source>
        <translation>file itu tidak dapat dipetakan ke memori</translation>
    </message>
    <message>
        <source>warning: the %1 bytes that pad the last block of %2 are not zero after decryption: the key is probably wrong</source>
        <translation>peringatan: %1 byte yang mengisi blok terakhir %2 bukan nol setelah dekripsi: kuncinya mungkin salah</translation>
    </message>
    <message>
        <source>code book</source>
        <translation>buku kode</translation>
    </message>
    <message>
        <source>chaining</source>
        <translation>rantai</translation>
    </message>
    <message>
        <source>%1, little-endian (more than the file holds)</source>
        <translation>%1, little-endian (lebih dari isi file)</translation>
    </message>
    <message>
        <source>%1, little-endian</source>
        <translation>%1, little-endian</translation>
    </message>
    <message>
        <source>the initial vector, as long as the key</source>
        <translation>vektor awal, sepanjang kunci</translation>
    </message>
    <message>
        <source>Encrypting %1 in %2 mode, as &quot;kalvor-cli encrypt&quot; would; nothing is written.</source>
        <translation>Mengenkripsi %1 dalam mode %2, seperti &quot;kalvor-cli encrypt&quot;; tidak ada yang ditulis.</translation>
    </message>
    <message>
        <source>Decrypting %1 in %2 mode, as &quot;kalvor-cli decrypt&quot; would; nothing is written.</source>
        <translation>Mendekripsi %1 dalam mode %2, seperti &quot;kalvor-cli decrypt&quot;; tidak ada yang ditulis.</translation>
    </message>
    <message>
        <source>Key: %1, %2 characters</source>
        <translation>Kunci: %1, %2 karakter</translation>
    </message>
    <message>
        <source>Block length: %1 bytes, the key&apos;s length.</source>
        <translation>Panjang blok: %1 byte, sepanjang kunci.</translation>
    </message>
    <message>
        <source>Header:</source>
        <translation>Kepala:</translation>
    </message>
    <message>
        <source>offset</source>
        <translation>offset</translation>
    </message>
    <message>
        <source>The IV was drawn for this explanation from the system&apos;s secure random source; every encryption draws a new one, so the cipher blocks differ from run to run. Give --iv HEX to both explain and encrypt to follow one road.</source>
        <translation>IV untuk penjelasan ini diambil dari sumber acak aman sistem; setiap enkripsi mengambil yang baru, jadi blok sandinya berbeda dari satu jalankan ke jalankan berikutnya. Berikan --iv HEX kepada explain dan encrypt untuk mengikuti satu jalan.</translation>
    </message>
    <message>
        <source>The length field says %1 bytes, but only %2 follow the header: the length is cut down to them.</source>
        <translation>Ruas panjang menyebut %1 byte, tetapi hanya %2 yang mengikuti kepala: panjangnya dipangkas menjadi sebanyak itu.</translation>
    </message>
    <message>
        <source>No plain bytes, so no block: decrypting gives an empty file.</source>
        <translation>Tidak ada byte teks asli, jadi tidak ada blok: dekripsi menghasilkan file kosong.</translation>
    </message>
    <message>
        <source>%1 plain bytes in %2 blocks; the last block is full.</source>
        <translation>%1 byte teks asli dalam %2 blok; blok terakhir penuh.</translation>
    </message>
    <message>
        <source>%1 plain bytes in %2 blocks; the last block is padded with 1 zero byte.</source>
        <translation>%1 byte teks asli dalam %2 blok; blok terakhir diisi 1 byte nol.</translation>
    </message>
    <message>
        <source>%1 plain bytes in %2 blocks; the last block is padded with %3 zero bytes.</source>
        <translation>%1 byte teks asli dalam %2 blok; blok terakhir diisi %3 byte nol.</translation>
    </message>
    <message>
        <source>Block %1 (plain bytes %2 to %3):</source>
        <translation>Blok %1 (byte teks asli %2 sampai %3):</translation>
    </message>
    <message>
        <source>XOR IV</source>
        <translation>XOR IV</translation>
    </message>
    <message>
        <source>XOR previous cipher</source>
        <translation>XOR blok sandi sebelumnya</translation>
    </message>
    <message>
        <source>plain</source>
        <translation>asli</translation>
    </message>
    <message>
        <source>= chained</source>
        <translation>= dirantai</translation>
    </message>
    <message>
        <source>XOR key</source>
        <translation>XOR kunci</translation>
    </message>
    <message>
        <source>= after XOR</source>
        <translation>= sesudah XOR</translation>
    </message>
    <message>
        <source>rotate the whole block left by one bit; bit 7 of byte 0 wraps to bit 0 of byte %1:</source>
        <translation>putar seluruh blok ke kiri satu bit; bit 7 byte 0 berpindah ke bit 0 byte %1:</translation>
    </message>
    <message>
        <source>= cipher</source>
        <translation>= sandi</translation>
    </message>
    <message>
        <source>cipher</source>
        <translation>sandi</translation>
    </message>
    <message>
        <source>rotate the whole block right by one bit; bit 0 of byte %1 wraps to bit 7 of byte 0:</source>
        <translation>putar seluruh blok ke kanan satu bit; bit 0 byte %1 berpindah ke bit 7 byte 0:</translation>
    </message>
    <message>
        <source>= after rotation</source>
        <translation>= sesudah rotasi</translation>
    </message>
    <message>
        <source>= plain</source>
        <translation>= asli</translation>
    </message>
    <message>
        <source>Only the first %1 plain bytes are the file&apos;s; the rest is padding.</source>
        <translation>Hanya %1 byte teks asli pertama milik file; sisanya pengisi.</translation>
    </message>
    <message>
        <source>Only the first %1 plain bytes are the file&apos;s; the rest is padding and is not written.</source>
        <translation>Hanya %1 byte teks asli pertama milik file; sisanya pengisi dan tidak ditulis.</translation>
    </message>
    <message>
        <source>--iv is for explaining an encryption: an encrypted file carries its own initial vector</source>
        <translation>--iv untuk menjelaskan enkripsi: file terenkripsi membawa vektor awalnya sendiri</translation>
    </message>
    <message>
        <source>a key of %1 characters needs %2 known bytes, one block to recover it and one to check it</source>
        <translation>kunci %1 karakter memerlukan %2 byte yang diketahui, satu blok untuk memulihkannya dan satu untuk memeriksanya</translation>
    </message>
    <message>
        <source>the known text is too short: %1</source>
        <translation>teks yang diketahui terlalu pendek: %1</translation>
    </message>
    <message>
        <source>no key fits %1: the known text is not what was encrypted; under no key length that the file&apos;s size allows (%2 tried) does it give the file&apos;s blocks</source>
        <translation>tidak ada kunci yang cocok untuk %1: teks yang diketahui bukan yang dienkripsi; dengan panjang kunci mana pun yang dimungkinkan ukuran file (%2 dicoba) teks itu tidak memberi blok-blok file</translation>
    </message>
    <message>
        <source>no key fits %1: under no key length that could be checked (%2 tried) does the known text give the file&apos;s blocks, and the known text is too short for a longer one: %3</source>
        <translation>tidak ada kunci yang cocok untuk %1: dengan panjang kunci mana pun yang dapat diperiksa (%2 dicoba) teks yang diketahui tidak memberi blok-blok file, dan teks yang diketahui terlalu pendek untuk yang lebih panjang: %3</translation>
    </message>
    <message>
        <source>no key was tried on %1: every key length that its size allows needs more than its first %2 MiB</source>
        <translation>tidak ada kunci yang dicoba pada %1: setiap panjang kunci yang dimungkinkan ukurannya memerlukan lebih dari %2 MiB pertamanya</translation>
    </message>
    <message>
        <source>no key length fits %1: its size matches no key of at least %2 characters under the plain length in its header</source>
        <translation>tidak ada panjang kunci yang cocok untuk %1: ukurannya tidak sesuai dengan kunci mana pun sepanjang sedikitnya %2 karakter pada panjang teks asli di kepalanya</translation>
    </message>
    <message>
        <source>; keys of %1 characters or more were not tried, as they need more than the file&apos;s first %2 MiB</source>
        <translation>; kunci %1 karakter atau lebih tidak dicoba, karena memerlukan lebih dari %2 MiB pertama file</translation>
    </message>
    <message>
        <source>%1 mode; the file does not store the key&apos;s length, so every length its size allows was tried.</source>
        <translation>Mode %1; file tidak menyimpan panjang kunci, jadi setiap panjang yang dimungkinkan ukurannya dicoba.</translation>
    </message>
    <message>
        <source>Key of %1 characters: %2</source>
        <translation>Kunci %1 karakter: %2</translation>
    </message>
    <message>
        <source>known bytes used: %1 (one block to recover the key, the next to check it)</source>
        <translation>byte diketahui yang dipakai: %1 (satu blok untuk memulihkan kunci, blok berikutnya untuk memeriksanya)</translation>
    </message>
    <message>
        <source>known bytes used: %1 (the file is one block under this length, so nothing could check it)</source>
        <translation>byte diketahui yang dipakai: %1 (file hanya satu blok pada panjang ini, jadi tidak ada yang dapat memeriksanya)</translation>
    </message>
    <message>
        <source>the output %1 is the file to draw; give another with -o</source>
        <translation>keluaran %1 adalah file yang digambar; berikan yang lain dengan -o</translation>
    </message>
    <message>
        <source>cannot draw %1: %2</source>
        <translation>%1 tidak dapat digambar: %2</translation>
    </message>
    <message>
        <source>nothing is left to draw after skipping %1 bytes of a file of %2 bytes</source>
        <translation>tidak ada yang tersisa untuk digambar setelah melewati %1 byte dari file berisi %2 byte</translation>
    </message>
    <message>
        <source>the width must be from 1 to %1 pixels</source>
        <translation>lebarnya harus dari 1 sampai %1 piksel</translation>
    </message>
    <message>
        <source>the picture would have more than %1 pixels; skip bytes or draw a smaller file</source>
        <translation>gambarnya akan berisi lebih dari %1 piksel; lewati sebagian byte atau gambar file yang lebih kecil</translation>
    </message>
    <message>
        <source>the picture could not be encoded</source>
        <translation>gambarnya tidak dapat dikodekan</translation>
    </message>
    <message>
        <source>English text</source>
        <translation>teks Inggris</translation>
    </message>
    <message>
        <source>Indonesian text</source>
        <translation>teks Indonesia</translation>
    </message>
    <message>
        <source>bytes of any value</source>
        <translation>byte bernilai apa saja</translation>
    </message>
    <message>
        <source>zero padding of the last block</source>
        <translation>pengisi nol blok terakhir</translation>
    </message>
    <message>
        <source>the file ends inside its header, so it holds no block</source>
        <translation>file berakhir di dalam kepalanya, jadi tidak berisi blok</translation>
    </message>
    <message>
        <source>its plain text is empty, so it holds no block</source>
        <translation>teks aslinya kosong, jadi tidak berisi blok</translation>
    </message>
    <message>
        <source>it holds no whole block under any key length that could be tried</source>
        <translation>file itu tidak berisi blok utuh dengan panjang kunci mana pun yang dapat dicoba</translation>
    </message>
    <message>
        <source>The file is too large to encrypt: it holds %1 bytes, and an encrypted file can record at most 4294967295 bytes (just under 4 GiB).</source>
        <translation>File terlalu besar untuk dienkripsi: berisi %1 byte, sedangkan file terenkripsi hanya dapat mencatat paling banyak 4294967295 byte (sedikit di bawah 4 GiB).</translation>
    </message>
    <message>
        <source>The source file changed while it was read.</source>
        <translation>File sumber berubah saat sedang dibaca.</translation>
    </message>
    <message>
        <source>colour type %1, then %2</source>
        <translation>tipe warna %1, lalu %2</translation>
    </message>
    <message>
        <source>PNG signature and IHDR chunk</source>
        <translation>tanda tangan PNG dan chunk IHDR</translation>
    </message>
    <message>
        <source>IHDR width below 65536</source>
        <translation>lebar IHDR di bawah 65536</translation>
    </message>
    <message>
        <source>IHDR height below 65536</source>
        <translation>tinggi IHDR di bawah 65536</translation>
    </message>
    <message>
        <source>IHDR bit depth, colour type, compression, filter, interlace</source>
        <translation>kedalaman bit, tipe warna, kompresi, filter, interlace IHDR</translation>
    </message>
    <message>
        <source>length of the chunk after IHDR below 65536</source>
        <translation>panjang chunk sesudah IHDR di bawah 65536</translation>
    </message>
    <message>
        <source>type of the chunk after IHDR</source>
        <translation>tipe chunk sesudah IHDR</translation>
    </message>
    <message>
        <source>IEND chunk</source>
        <translation>chunk IEND</translation>
    </message>
    <message>
        <source>other first chunks</source>
        <translation>chunk pertama lainnya</translation>
    </message>
    <message>
        <source>version %1, %2 line breaks, startxref of %3 digits</source>
        <translation>versi %1, pemisah baris %2, startxref %3 digit</translation>
    </message>
    <message>
        <source>version %1, %2 line breaks, startxref of %3 digits, no final line break</source>
        <translation>versi %1, pemisah baris %2, startxref %3 digit, tanpa pemisah baris di akhir</translation>
    </message>
    <message>
        <source>PDF header</source>
        <translation>kepala PDF</translation>
    </message>
    <message>
        <source>line break and end-of-file marker</source>
        <translation>pemisah baris dan penanda akhir file</translation>
    </message>
    <message>
        <source>startxref keyword on a line of its own</source>
        <translation>kata kunci startxref pada barisnya sendiri</translation>
    </message>
    <message>
        <source>end of central directory record</source>
        <translation>catatan akhir direktori pusat</translation>
    </message>
    <message>
        <source>comment length of the end record</source>
        <translation>panjang komentar catatan akhir</translation>
    </message>
    <message>
        <source>version needed %1.%2</source>
        <translation>versi yang diperlukan %1.%2</translation>
    </message>
    <message>
        <source>ZIP local file header</source>
        <translation>kepala file lokal ZIP</translation>
    </message>
    <message>
        <source>OpenDocument text</source>
        <translation>teks OpenDocument</translation>
    </message>
    <message>
        <source>OpenDocument spreadsheet</source>
        <translation>lembar kerja OpenDocument</translation>
    </message>
    <message>
        <source>OpenDocument presentation</source>
        <translation>presentasi OpenDocument</translation>
    </message>
    <message>
        <source>OpenDocument drawing</source>
        <translation>gambar OpenDocument</translation>
    </message>
    <message>
        <source>ZIP local file header, stored</source>
        <translation>kepala file lokal ZIP, tanpa kompresi</translation>
    </message>
    <message>
        <source>name and extra field lengths</source>
        <translation>panjang nama dan ruas tambahan</translation>
    </message>
    <message>
        <source>first entry &quot;mimetype&quot; and its content</source>
        <translation>entri pertama &quot;mimetype&quot; dan isinya</translation>
    </message>
    <message>
        <source>first entry %1</source>
        <translation>entri pertama %1</translation>
    </message>
    <message>
        <source>name length</source>
        <translation>panjang nama</translation>
    </message>
    <message>
        <source>first entry&apos;s name</source>
        <translation>nama entri pertama</translation>
    </message>
    <message>
        <source>JPEG start of image and JFIF segment</source>
        <translation>awal gambar JPEG dan segmen JFIF</translation>
    </message>
    <message>
        <source>JPEG end of image</source>
        <translation>akhir gambar JPEG</translation>
    </message>
    <message>
        <source>Exif, little-endian</source>
        <translation>Exif, little-endian</translation>
    </message>
    <message>
        <source>Exif, big-endian</source>
        <translation>Exif, big-endian</translation>
    </message>
    <message>
        <source>JPEG start of image and Exif marker</source>
        <translation>awal gambar JPEG dan penanda Exif</translation>
    </message>
    <message>
        <source>Exif identifier and byte order</source>
        <translation>pengenal Exif dan urutan byte</translation>
    </message>
    <message>
        <source>GIF signature</source>
        <translation>tanda tangan GIF</translation>
    </message>
    <message>
        <source>screen width and height below 256 times 256</source>
        <translation>lebar dan tinggi layar di bawah 256 kali 256</translation>
    </message>
    <message>
        <source>screen height below 256 times 256</source>
        <translation>tinggi layar di bawah 256 kali 256</translation>
    </message>
    <message>
        <source>block terminator and GIF trailer</source>
        <translation>penutup blok dan trailer GIF</translation>
    </message>
    <message>
        <source>Kalvor encrypted file</source>
        <translation>file terenkripsi Kalvor</translation>
    </message>
    <message>
        <source>&quot;ENC&quot; signature and mode byte</source>
        <translation>tanda tangan &quot;ENC&quot; dan byte mode</translation>
    </message>
    <message>
        <source>high bytes of the inner plain length</source>
        <translation>byte tinggi panjang teks asli di dalamnya</translation>
    </message>
    <message>
        <source>UTF-8 text</source>
        <translation>teks UTF-8</translation>
    </message>
    <message>
        <source>byte order mark</source>
        <translation>tanda urutan byte</translation>
    </message>
    <message>
        <source>UTF-8 byte order mark</source>
        <translation>tanda urutan byte UTF-8</translation>
    </message>
    <message>
        <source>the signature &quot;%1&quot;</source>
        <translation>tanda tangan &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1 at offset %2</source>
        <translation>%1 di offset %2</translation>
    </message>
    <message>
        <source>%1 at offset %2, which gives %3</source>
        <translation>%1 di offset %2, yang memberi %3</translation>
    </message>
    <message>
        <source>Block %1 (plain bytes %2 to %3)</source>
        <translation>Blok %1 (byte teks asli %2 sampai %3)</translation>
    </message>
    <message>
        <source>= cipher (rotated left by one bit)</source>
        <translation>= sandi (diputar ke kiri satu bit)</translation>
    </message>
    <message>
        <source>= after rotation right by one bit</source>
        <translation>= sesudah diputar ke kanan satu bit</translation>
    </message>
    <message>
        <source>stage</source>
        <translation>tahap</translation>
    </message>
    <message>
        <source>bytes</source>
        <translation>byte</translation>
    </message>
    <message>
        <source>text</source>
        <translation>teks</translation>
    </message>
    <message>
        <source>The whole block rotates left by one bit; bit 7 of byte 0 wraps to bit 0 of byte %1.</source>
        <translation>Seluruh blok diputar ke kiri satu bit; bit 7 byte 0 berpindah ke bit 0 byte %1.</translation>
    </message>
    <message>
        <source>The whole block rotates right by one bit; bit 0 of byte %1 wraps to bit 7 of byte 0.</source>
        <translation>Seluruh blok diputar ke kanan satu bit; bit 0 byte %1 berpindah ke bit 7 byte 0.</translation>
    </message>
    <message>
        <source>before</source>
        <translation>sebelum</translation>
    </message>
    <message>
        <source>after</source>
        <translation>sesudah</translation>
    </message>
    <message>
        <source>The road of encryption</source>
        <translation>Jalan enkripsi</translation>
    </message>
    <message>
        <source>The road of decryption</source>
        <translation>Jalan dekripsi</translation>
    </message>
    <message>
        <source>Encrypting &quot;%1&quot; in %2 mode, as &quot;kalvor-cli encrypt&quot; would.</source>
        <translation>Mengenkripsi &quot;%1&quot; dalam mode %2, seperti &quot;kalvor-cli encrypt&quot;.</translation>
    </message>
    <message>
        <source>Decrypting &quot;%1&quot; in %2 mode, as &quot;kalvor-cli decrypt&quot; would.</source>
        <translation>Mendekripsi &quot;%1&quot; dalam mode %2, seperti &quot;kalvor-cli decrypt&quot;.</translation>
    </message>
    <message>
        <source>Key &quot;%1&quot;, %2 characters</source>
        <translation>Kunci &quot;%1&quot;, %2 karakter</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>Kepala</translation>
    </message>
    <message>
        <source>field</source>
        <translation>ruas</translation>
    </message>
    <message>
        <source>meaning</source>
        <translation>arti</translation>
    </message>
    <message>
        <source>The IV was drawn for this road from the system&apos;s secure random source; every encryption draws a new one.</source>
        <translation>IV untuk jalan ini diambil dari sumber acak aman sistem; setiap enkripsi mengambil yang baru.</translation>
    </message>
    <message>
        <source>No plain bytes, so no block.</source>
        <translation>Tidak ada byte teks asli, jadi tidak ada blok.</translation>
    </message>
    <message>
        <source>%1 plain bytes in %2 blocks; the last block holds %3 padding bytes of zero.</source>
        <translation>%1 byte teks asli dalam %2 blok; blok terakhir berisi %3 byte pengisi bernilai nol.</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>Blok</translation>
    </message>
    <message>
        <source>Recovering the key</source>
        <translation>Memulihkan kunci</translation>
    </message>
    <message>
        <source>The known-plaintext attack on &quot;%1&quot; with the known text &quot;%2&quot;, in %3 mode.</source>
        <translation>Serangan teks asli yang diketahui pada &quot;%1&quot; dengan teks yang diketahui &quot;%2&quot;, dalam mode %3.</translation>
    </message>
    <message>
        <source>A cipher block rotated right by one bit and XORed with the plain block it came from (chained in chaining mode) gives the key; the next block checks it. The file does not store the key&apos;s length, so every length its size allows was tried.</source>
        <translation>Blok sandi yang diputar ke kanan satu bit dan di-XOR dengan blok asli asalnya (dirantai dalam mode rantai) memberi kuncinya; blok berikutnya memeriksanya. File tidak menyimpan panjang kunci, jadi setiap panjang yang dimungkinkan ukurannya dicoba.</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ya</translation>
    </message>
    <message>
        <source>no</source>
        <translation>tidak</translation>
    </message>
    <message>
        <source>length</source>
        <translation>panjang</translation>
    </message>
    <message>
        <source>key</source>
        <translation>kunci</translation>
    </message>
    <message>
        <source>known bytes used</source>
        <translation>byte diketahui yang dipakai</translation>
    </message>
    <message>
        <source>checked by a second block</source>
        <translation>diperiksa blok kedua</translation>
    </message>
    <message>
        <source>Breaking the key without known text</source>
        <translation>Memecahkan kunci tanpa teks yang diketahui</translation>
    </message>
    <message>
        <source>The ciphertext-only attack on &quot;%1&quot;, in %2 mode, %3 plain bytes.</source>
        <translation>Serangan hanya-teks-sandi pada &quot;%1&quot;, dalam mode %2, %3 byte teks asli.</translation>
    </message>
    <message>
        <source>Rotating a cipher block right by one bit, and in chaining mode XORing it with the block before it, leaves the plain block XORed with the key. Each key byte is then told by the zero bytes that pad the last block, by the fixed bytes of a file type, and by the byte statistics of text at its position.</source>
        <translation>Memutar blok sandi ke kanan satu bit, dan dalam mode rantai meng-XOR-nya dengan blok sebelumnya, menyisakan blok asli yang di-XOR dengan kunci. Setiap byte kunci lalu ditentukan oleh byte nol yang mengisi blok terakhir, oleh byte tetap suatu jenis file, dan oleh statistik byte teks pada posisinya.</translation>
    </message>
    <message>
        <source>Confidence %1: sure.</source>
        <translation>Keyakinan %1: yakin.</translation>
    </message>
    <message>
        <source>Confidence %1: not sure. The file is too short or too random to decide every key byte; the candidates are shown.</source>
        <translation>Keyakinan %1: tidak yakin. File terlalu pendek atau terlalu acak untuk menentukan setiap byte kunci; kandidatnya ditampilkan.</translation>
    </message>
    <message>
        <source>The plain text read best as text, but its bytes lie %1 nats a byte from the table of text, so the statistics of text were set aside.</source>
        <translation>Teks asli paling cocok dibaca sebagai teks, tetapi byte-nya berjarak %1 nat per byte dari tabel teks, jadi statistik teks dikesampingkan.</translation>
    </message>
    <message>
        <source>File type: none recognised. The plain text reads as %1.</source>
        <translation>Jenis file: tidak ada yang dikenali. Teks aslinya terbaca sebagai %1.</translation>
    </message>
    <message>
        <source>File type: %1. The rest of the plain text reads as %2.</source>
        <translation>Jenis file: %1. Sisa teks aslinya terbaca sebagai %2.</translation>
    </message>
    <message>
        <source>Key length</source>
        <translation>Panjang kunci</translation>
    </message>
    <message>
        <source>The file does not store the key&apos;s length, but its size and the plain length in its header allow only these, ranked by how well they explain the file:</source>
        <translation>File tidak menyimpan panjang kunci, tetapi ukurannya dan panjang teks asli di kepalanya hanya memungkinkan yang berikut, diurutkan menurut seberapa baik menjelaskan file:</translation>
    </message>
    <message>
        <source>The file&apos;s size does not fit the plain length in its header (it was cut short or changed), so every length was ranked by the statistics:</source>
        <translation>Ukuran file tidak cocok dengan panjang teks asli di kepalanya (terpotong atau diubah), jadi setiap panjang diurutkan menurut statistik:</translation>
    </message>
    <message>
        <source>probability</source>
        <translation>peluang</translation>
    </message>
    <message>
        <source>%1 longer lengths were not tried.</source>
        <translation>%1 panjang yang lebih panjang tidak dicoba.</translation>
    </message>
    <message>
        <source>The key byte by byte</source>
        <translation>Kunci byte demi byte</translation>
    </message>
    <message>
        <source>%1 zero bytes pad the last block; each gives its key byte as it is.</source>
        <translation>%1 byte nol mengisi blok terakhir; masing-masing memberi byte kuncinya apa adanya.</translation>
    </message>
    <message>
        <source>position</source>
        <translation>posisi</translation>
    </message>
    <message>
        <source>Runners-up</source>
        <translation>Kandidat lain</translation>
    </message>
    <message>
        <source>none</source>
        <translation>tidak ada</translation>
    </message>
    <message>
        <source>file type</source>
        <translation>jenis file</translation>
    </message>
    <message>
        <source>Block cipher worksheet: answers</source>
        <translation>Lembar kerja sandi blok: jawaban</translation>
    </message>
    <message>
        <source>Block cipher worksheet</source>
        <translation>Lembar kerja sandi blok</translation>
    </message>
    <message>
        <source>Seed %1. Name: ____________________  Class: __________</source>
        <translation>Benih %1. Nama: ____________________  Kelas: __________</translation>
    </message>
    <message>
        <source>The key &quot;%1&quot; has %2 characters, so every block has %2 bytes. The plain text &quot;%3&quot; makes two blocks.</source>
        <translation>Kunci &quot;%1&quot; berisi %2 karakter, jadi setiap blok berisi %2 byte. Teks asli &quot;%3&quot; menjadi dua blok.</translation>
    </message>
    <message>
        <source>Key bytes</source>
        <translation>Byte kunci</translation>
    </message>
    <message>
        <source>1. One block in code-book mode</source>
        <translation>1. Satu blok dalam mode buku kode</translation>
    </message>
    <message>
        <source>XOR the plain block with the key, byte by byte; then rotate the whole block left by one bit: every bit moves one place to the left, and bit 7 of the first byte becomes bit 0 of the last byte.</source>
        <translation>XOR-kan blok asli dengan kunci, byte demi byte; lalu putar seluruh blok ke kiri satu bit: setiap bit bergeser satu tempat ke kiri, dan bit 7 byte pertama menjadi bit 0 byte terakhir.</translation>
    </message>
    <message>
        <source>2. One block in chaining mode</source>
        <translation>2. Satu blok dalam mode rantai</translation>
    </message>
    <message>
        <source>In chaining mode the first block is XORed with the initial vector %1 and every later block with the cipher block before it. The first cipher block is %2.</source>
        <translation>Dalam mode rantai blok pertama di-XOR dengan vektor awal %1 dan setiap blok berikutnya dengan blok sandi sebelumnya. Blok sandi pertama adalah %2.</translation>
    </message>
    <message>
        <source>Encrypt the second block: XOR it with the first cipher block, then with the key, then rotate it left by one bit.</source>
        <translation>Enkripsi blok kedua: XOR-kan dengan blok sandi pertama, lalu dengan kunci, lalu putar ke kiri satu bit.</translation>
    </message>
    <message>
        <source>The same plain block under the same key gives the same cipher block in code-book mode, wherever it stands; chaining mode hides that.</source>
        <translation>Blok asli yang sama dengan kunci yang sama memberi blok sandi yang sama dalam mode buku kode, di mana pun letaknya; mode rantai menyembunyikannya.</translation>
    </message>
    <message>
        <source>show this help and exit</source>
        <translation>menampilkan bantuan ini lalu keluar</translation>
    </message>
</context>
</TS>

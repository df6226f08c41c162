#pragma once

// Running text in English and in Indonesian, a little over 2 KiB each, written for these tests:
// the plain texts that a ciphertext-only break must bring back.

#include <string_view>

namespace kalvor::testing {

constexpr std::string_view EnglishSample =
    R"(Dear members of the garden club,

Thank you all for coming to the meeting last Thursday. We talked for almost two hours, and I have
tried to write down everything that was decided, so that those who could not come know what is
happening this spring. Please read it before the next meeting and tell me if I got something wrong.

First, the water. The old pump at the north end of the garden has finally stopped working, and the
repair would cost more than a new one. Peter has found a small electric pump that runs on the solar
panel we already have on the shed roof. It costs a little over three hundred pounds. We agreed to
buy it, and to pay for it from the money left over from the autumn plant sale. If the weather stays
dry, Peter will fit it at the end of the month, and until then please carry water from the tap by
the gate. Do not use the hose on the new beds: the seedlings are still too weak for it.

Second, the plots. Four families are on the waiting list, and two plots near the greenhouse have
not been touched for a whole year. We will write to the people who hold them and ask whether they
still want them. If we hear nothing by the first of May, the plots will be offered to the families
on the list, in the order in which they asked. Nobody wants to take a plot away from a friend, but
a garden that nobody works soon fills with weeds, and the weeds spread to everyone else.

Third, the open day. We will open the garden to the public on the second Saturday in June, from ten
in the morning until four in the afternoon. Maria has offered to run the tea table again, and the
school has asked whether its pupils could visit in the morning to see how vegetables grow. We said
yes, of course. We need volunteers to show visitors around, to sell plants and to watch the gate.
Please put your name on the list in the shed if you can help for an hour or two.

Finally, a word of thanks to Anna, who has kept our accounts for nine years and is now moving to
the coast to be near her grandchildren. She has left the books in perfect order. We will miss her
cheerful voice on Sunday mornings, and we hope she will come back to visit when the roses bloom.

With best wishes, and see you all on the fifteenth,
James
)";

constexpr std::string_view IndonesianSample =
    R"(Kepada seluruh warga Rukun Tetangga lima,

Terima kasih atas kehadiran Bapak dan Ibu pada rapat warga hari Minggu yang lalu. Rapat berjalan
hampir dua jam, dan di bawah ini kami tuliskan semua hal yang sudah disepakati bersama, supaya warga
yang berhalangan hadir juga mengetahuinya. Mohon dibaca dengan teliti, dan kabari pengurus apabila
ada yang keliru atau kurang lengkap.

Pertama, soal air bersih. Pompa lama di ujung gang sudah rusak dan biaya perbaikannya lebih mahal
daripada membeli pompa baru. Pak Budi sudah menemukan pompa kecil yang bisa dijalankan dengan panel
surya yang sudah terpasang di atap pos ronda. Harganya sekitar tiga juta rupiah. Warga setuju untuk
membelinya dengan uang kas yang tersisa dari bazar bulan lalu. Kalau cuaca tetap cerah, pompa itu
akan dipasang pada akhir bulan ini. Sampai saat itu, mohon ambil air dari keran di depan masjid dan
jangan membuang air sembarangan, karena persediaan sedang menipis.

Kedua, soal kebersihan lingkungan. Kerja bakti akan diadakan setiap hari Sabtu kedua dalam sebulan,
mulai pukul tujuh pagi sampai selesai. Setiap rumah diharapkan mengirim paling sedikit satu orang.
Selokan di sepanjang jalan utama sudah penuh dengan sampah plastik, sehingga air hujan tidak bisa
mengalir dan sering menggenangi halaman rumah warga. Kami juga akan menyediakan tempat sampah baru
yang dipisahkan antara sampah basah dan sampah kering.

Ketiga, soal keamanan. Jadwal ronda malam yang baru sudah ditempel di papan pengumuman pos ronda.
Bapak-bapak yang mendapat giliran diminta datang tepat waktu dan mencatat kejadian penting di buku
jaga. Apabila ada tamu yang menginap lebih dari satu malam, mohon laporkan kepada ketua RT, supaya
kita semua saling mengenal dan merasa aman tinggal di lingkungan ini.

Keempat, soal perayaan hari kemerdekaan. Panitia lomba sudah dibentuk dan diketuai oleh Ibu Sari.
Akan ada lomba makan kerupuk, balap karung, tarik tambang, dan lomba menghias sepeda untuk anak-anak.
Warga yang ingin menyumbang hadiah atau membantu menjadi panitia dapat menghubungi Ibu Sari langsung.

Akhir kata, kami mengucapkan terima kasih kepada Pak Harun yang sudah sembilan tahun menjadi
bendahara dan kini pindah ke kampung halamannya. Buku kas ditinggalkannya dalam keadaan rapi.

Salam hangat dari pengurus,
Ketua RT lima
)";

} // namespace kalvor::testing

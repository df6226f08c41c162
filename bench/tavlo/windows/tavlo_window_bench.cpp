// Drives TAVLO's real windows offscreen with one document, as a user would, and prints how long
// each step took and the process's peak memory.
//
//   tavlo-window-bench make-key FOLDER           a key from two primes of 309 digits, written as
//                                                FOLDER/kunci.pri and FOLDER/kunci.pub
//   tavlo-window-bench make-document PATH MIB    text lines with lone LF breaks, MIB mebibytes
//                                                less 4 KiB once its breaks are CR LF
//   tavlo-window-bench run DOCUMENT FOLDER       Buka, Tanda Tangani with FOLDER's key, the output
//                                                window painted, Save File, Tutup, Buka of the
//                                                signed document, Otentikasi
//
// run prints one line: each step's milliseconds, "verdict ok", the peak resident memory (VmHWM)
// after the empty main window was shown and at the end, in MiB. Each step is timed from the
// user's last action (the file dialog accepted, the link clicked) until its window is painted, its
// file written or its verdict shown; the output window's step from its showing until it has
// painted the signed document.

#include "UMain.h"
#include "UOtentikasi.h"
#include "Unit_RSA.h"
#include "uModalScript.h"
#include "uResult.h"
#include "uTandaTangan.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

using namespace tavlo;

namespace {

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// The peak resident set of this process so far, in MiB.
double PeakMebibytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmHWM:", 0) == 0)
            return std::strtod(line.c_str() + 6, nullptr) / 1024;
    }
    return 0;
}

std::string ReadLine(std::ifstream& in) {
    std::string line;
    std::getline(in, line);
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return line;
}

int MakeKey(const std::string& folder) {
    const DigitString p = *GeneratePrime(309, "");
    const DigitString q = *GeneratePrime(309, p);
    const RsaPublicKeyParts key = RsaMakePublicKey(p, q, 309);
    const DigitString d = RsaMakePrivateKey(key.phi, key.e);
    std::ofstream(folder + "/kunci.pri", std::ios::binary) << key.n << "\r\n" << d << "\r\n";
    std::ofstream(folder + "/kunci.pub", std::ios::binary) << key.n << "\r\n" << key.e << "\r\n";
    return 0;
}

// Lines of words of 20 to 90 characters, each ended by a lone LF, from a fixed generator: as many
// as make the document, as it is held with CR LF breaks, 4 KiB short of MIB mebibytes, so that
// the signed document of one of 256 MiB still opens under the cap of 256 MiB.
int MakeDocument(const char* path, long mebibytes) {
    static const char* const Words[] = {"tanda",  "tangan", "digital", "dokumen", "kunci", "publik",
                                        "privat", "RSA",    "MD5",     "surat",   "ini",   "dan"};
    const std::size_t held = (static_cast<std::size_t>(mebibytes) << 20) - 4096;
    std::string text;
    text.reserve(held);
    std::size_t lineBreaks = 0;
    std::uint64_t state = 0x243F6A8885A308D3ULL;
    const auto next = [&state](std::uint64_t bound) {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        return (state >> 33) % bound;
    };
    while (text.size() + lineBreaks < held) {
        const std::size_t lineEnd = text.size() + 20 + next(70);
        while (text.size() < lineEnd)
            text.append(Words[next(std::size(Words))]).push_back(' ');
        text.back() = '\n';
        ++lineBreaks;
    }
    // Cut back to the held size: the last line may have gone past it.
    while (text.size() + lineBreaks > held) {
        lineBreaks -= text.back() == '\n';
        text.pop_back();
    }
    std::ofstream out(path, std::ios::binary);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    return out ? 0 : 1;
}

void Click(QWidget* link) {
    QTest::mouseClick(link, Qt::LeftButton, {}, QPoint(4, link->height() / 2));
}

// When the output window and a message box were last shown: the end of the signing and of the
// verification, read exactly rather than at the next poll for the modal window.
class TShowTimes : public QObject {
public:
    Clock::time_point output, message;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            if (watched == frmResult)
                output = Clock::now();
            else if (watched->inherits("QMessageBox"))
                message = Clock::now();
        }
        return false;
    }
};

// Picks path in the next file dialog and accepts it, noting when.
void ChooseFile(const QString& path, Clock::time_point& accepted) {
    kt::WhenModal([path, &accepted](QWidget* widget) {
        auto* dialog = qobject_cast<QFileDialog*>(widget);
        dialog->selectFile(path);
        accepted = Clock::now();
        static_cast<QDialog*>(dialog)->accept();
    });
}

// Buka of path; the time until the main window has painted the document.
double Open(const QString& path) {
    Clock::time_point accepted;
    ChooseFile(path, accepted);
    Click(frmMain->lblEnc);
    frmMain->grab();
    if (!frmMain->PnlMain->isVisible()) {
        std::fprintf(stderr, "tavlo-window-bench: Buka did not open %s\n", qPrintable(path));
        std::exit(1);
    }
    return Milliseconds(accepted, Clock::now());
}

struct TTimes {
    double buka = 0, sign = 0, output = 0, save = 0, bukaSigned = 0, verify = 0;
    QString verdict;
};

int Run(const QString& document, const QString& folder) {
    std::ifstream privateKey((folder + "/kunci.pri").toStdString(), std::ios::binary);
    const QString n = QString::fromStdString(ReadLine(privateKey));
    const QString d = QString::fromStdString(ReadLine(privateKey));
    std::ifstream publicKey((folder + "/kunci.pub").toStdString(), std::ios::binary);
    ReadLine(publicKey);
    const QString e = QString::fromStdString(ReadLine(publicKey));
    const QString signedPath = folder + "/bertanda.dsf";

    const TTavloWindows windows;
    // An error box ends the run: nobody would close it.
    QTimer errors;
    QObject::connect(&errors, &QTimer::timeout, [] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box != nullptr && box->icon() == QMessageBox::Critical) {
            std::fprintf(stderr, "tavlo-window-bench: %s\n", qPrintable(box->text()));
            std::exit(1);
        }
    });
    errors.start(100);
    TShowTimes shows;
    qApp->installEventFilter(&shows);
    frmMain->show();
    frmMain->grab();
    const double baseline = PeakMebibytes();

    TTimes times;
    times.buka = Open(document);

    Clock::time_point clicked, accepted;
    kt::WhenModal([&](QWidget*) {
        DlgTT->edkey->setText(d);
        DlgTT->ednilainman->setText(n);
        kt::WhenModal([&](QWidget*) {
            times.sign = Milliseconds(clicked, shows.output);
            frmResult->grab();
            times.output = Milliseconds(shows.output, Clock::now());
            ChooseFile(signedPath, accepted);
            Click(frmResult->lblSave);
            times.save = Milliseconds(accepted, Clock::now());
            frmResult->BBTNok->click();
        });
        clicked = Clock::now();
        Click(DlgTT->lblSignOK);
    });
    Click(frmMain->lblSign);
    Click(frmMain->lblDec);

    times.bukaSigned = Open(signedPath);
    kt::WhenModal([&](QWidget*) {
        DlgOtentikasi->edkey->setText(e);
        DlgOtentikasi->ednilainman->setText(n);
        kt::WhenModal([&](QWidget* widget) {
            times.verify = Milliseconds(clicked, shows.message);
            auto* box = qobject_cast<QMessageBox*>(widget);
            times.verdict = box->text();
            box->buttons().first()->click();
        });
        clicked = Clock::now();
        Click(DlgOtentikasi->lblSignOK);
        DlgOtentikasi->close();
    });
    Click(frmMain->lblOten);
    if (times.verdict != "Otentikasi berhasil!") {
        std::fprintf(stderr, "tavlo-window-bench: no success: %s\n", qPrintable(times.verdict));
        return 1;
    }
    std::printf("buka_ms %.0f sign_ms %.0f output_ms %.0f save_ms %.0f buka_signed_ms %.0f "
                "verify_ms %.0f verdict ok baseline_mib %.0f peak_mib %.0f\n",
                times.buka, times.sign, times.output, times.save, times.bukaSigned, times.verify,
                baseline, PeakMebibytes());
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "make-key" && argc == 3)
        return MakeKey(argv[2]);
    if (command == "make-document" && argc == 4)
        return MakeDocument(argv[2], std::atol(argv[3]));
    if (command == "run" && argc == 4) {
        QApplication application(argc, argv);
        return Run(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    }
    std::fprintf(stderr, "usage: tavlo-window-bench make-key FOLDER | make-document PATH MIB | "
                         "run DOCUMENT FOLDER\n");
    return 2;
}

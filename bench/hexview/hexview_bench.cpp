// Opening a large file must show its first page at once and add no memory that grows with the
// file: the stream maps the file and the view reads only the rows it paints.
//
// Each run opens a file in a TFileMappingStream, loads the hex view from it and paints the view
// (grab), timing the three together and reading the process's resident and anonymous memory
// before and after. The files take turns, run after run; the 1 MiB file is the reference.

#include "uFileMappingStream.h"
#include "uHexView.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPixmap>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr qint64 MiB = qint64{1} << 20;
constexpr qint64 GiB = qint64{1} << 30;

// Resident memory in KiB: all of it, and the anonymous part (heap, not file pages).
struct Memory {
    long rss = 0;
    long anonymous = 0;
};

Memory ReadMemory() {
    Memory memory;
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        long value = 0;
        if (std::sscanf(line.c_str(), "VmRSS: %ld B", &value) == 1)
            memory.rss = value;
        else if (std::sscanf(line.c_str(), "RssAnon: %ld B", &value) == 1)
            memory.anonymous = value;
    }
    return memory;
}

bool WritePattern(const QString& path, qint64 size) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QByteArray chunk(8 * MiB, '\0');
    for (int i = 0; i < chunk.size(); ++i)
        chunk[i] = static_cast<char>(i * 131 + i / 256);
    for (qint64 written = 0; written < size;) {
        const qint64 count = std::min<qint64>(chunk.size(), size - written);
        if (file.write(chunk.constData(), count) != count)
            return false;
        written += count;
    }
    return true;
}

bool MakeSparse(const QString& path, qint64 size) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write("ENC\1", 4) == 4 && file.resize(size);
}

struct Sample {
    double milliseconds;
    long rssDelta;
    long anonymousDelta;
};

template <typename T>
T Median(std::vector<T> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    int runs = 7;
    bool real = false;
    QString folderPath;
    const QStringList arguments = QApplication::arguments();
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        if (arguments[i] == "--runs" && i + 1 < arguments.size())
            runs = std::max(1, arguments[++i].toInt());
        else if (arguments[i] == "--real")
            real = true;
        else if (arguments[i] == "--folder" && i + 1 < arguments.size())
            folderPath = arguments[++i];
        else {
            std::fprintf(stderr, "usage: hexview_bench [--runs N] [--real] [--folder DIR]\n");
            return 2;
        }
    }
    QTemporaryDir temporary(folderPath.isEmpty() ? QDir::tempPath() + "/hexview-bench-XXXXXX"
                                                 : folderPath + "/hexview-bench-XXXXXX");
    if (!temporary.isValid())
        return 1;

    struct Case {
        const char* name;
        QString path;
    };
    std::vector<Case> cases = {{"1 MiB (reference)", temporary.filePath("small.bin")},
                               {"2 GiB sparse", temporary.filePath("sparse.bin")}};
    if (!WritePattern(cases[0].path, MiB) || !MakeSparse(cases[1].path, 2 * GiB))
        return 1;
    if (real) {
        cases.push_back({"2 GiB page-cached", temporary.filePath("real.bin")});
        std::printf("writing a 2 GiB file...\n");
        if (!WritePattern(cases.back().path, 2 * GiB))
            return 1;
    }

    kalvor::TFileMappingStream stream;
    kalvor::THexView view;
    view.resize(620, 190); // the source view of a 640 x 480 main window
    view.show();
    QApplication::processEvents();

    const auto measure = [&](const QString& path) {
        const Memory before = ReadMemory();
        const auto start = std::chrono::steady_clock::now();
        if (!stream.Open(QFile::encodeName(path).toStdString()))
            std::fprintf(stderr, "cannot open %s\n", qPrintable(path));
        view.LoadFromStream(stream);
        const QPixmap page = view.grab();
        const auto end = std::chrono::steady_clock::now();
        const Memory after = ReadMemory();
        view.Clear();
        stream.Close();
        return Sample{std::chrono::duration<double, std::milli>(end - start).count(),
                      after.rss - before.rss, after.anonymous - before.anonymous};
    };

    measure(cases[0].path); // warm-up: fonts and paint buffers
    const Memory start = ReadMemory();
    std::map<const char*, std::vector<Sample>> samples;
    for (int run = 0; run < runs; ++run)
        for (const Case& c : cases)
            samples[c.name].push_back(measure(c.path));
    const Memory finish = ReadMemory();

    std::printf("open, load and paint the first page; %d alternating runs, medians\n", runs);
    std::printf("%-20s %12s %8s %14s %16s\n", "file", "time ms", "ratio", "RSS delta KiB",
                "anon delta KiB");
    double reference = 0;
    for (const Case& c : cases) {
        std::vector<double> times;
        std::vector<long> rss;
        std::vector<long> anonymous;
        for (const Sample& s : samples[c.name]) {
            times.push_back(s.milliseconds);
            rss.push_back(s.rssDelta);
            anonymous.push_back(s.anonymousDelta);
        }
        const double time = Median(times);
        if (reference == 0)
            reference = time;
        std::printf("%-20s %12.3f %8.2f %14ld %16ld\n", c.name, time, time / reference, Median(rss),
                    Median(anonymous));
    }
    std::printf("anonymous memory over all runs: %ld KiB at the start, %ld KiB at the end\n",
                start.anonymous, finish.anonymous);
    return 0;
}

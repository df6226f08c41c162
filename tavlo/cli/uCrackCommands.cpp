#include "uCrackCommands.h"

#include "uBatchGcd.h"
#include "uCatalogue.h"
#include "uCliSupport.h"
#include "uCrack.h"
#include "uDocumentFiles.h"
#include "uJson.h"
#include "uOutputFile.h"
#include "uRoadPages.h"
#include "uRsaSteps.h"
#include "uSystemText.h"
#include "uWindows1252.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <thread>

namespace tavlo::cli {
namespace {

constexpr std::string_view Tool = "tavlo-cli";
constexpr int Done = 0;
constexpr int TimeUp = 3;
constexpr int NothingFound = 4;

constexpr kt::TText MethodText =
    kt::Tx("TAVLO", "pembagian percobaan dengan bilangan prima di bawah 65536, lalu rho Pollard "
                    "dengan pencarian siklus Brent");

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Shows the steps and the time on a terminal, once a second, and ends the line when done.
class Progress {
public:
    explicit Progress(bool shown) : shown_(shown) {}
    ~Progress() {
        if (drawn_) {
            std::fputs("\r\x1b[K", stderr);
        }
    }
    Progress(const Progress&) = delete;
    Progress& operator=(const Progress&) = delete;

    void Update(std::uint64_t steps, double elapsed) { Show(RhoStepsText(steps), elapsed); }

    static std::string RhoStepsText(std::uint64_t steps) {
        return kt::Format(kt::Tr("TAVLO", "langkah rho: %1"), {std::to_string(steps)});
    }

    void Show(const std::string& done, double elapsed) {
        if (!shown_ || elapsed < next_) {
            return;
        }
        next_ = elapsed + 1;
        drawn_ = true;
        std::fprintf(stderr, "\r\x1b[K  %s",
                     kt::Format(kt::Tr("TAVLO", "%1, %2 berjalan"),
                                {done, DurationText(std::log10(std::max(elapsed, 1e-3)))})
                         .c_str());
        std::fflush(stderr);
    }

private:
    bool shown_;
    bool drawn_ = false;
    double next_ = 1;
};

DigitString CanonicalModulus(const std::string& text) {
    CheckDigitString(text);
    if (text.front() == '-') {
        throw RsaError(kt::Tr(MsgNegativeKey));
    }
    const std::size_t first = text.find_first_not_of('0');
    if (first == std::string::npos) {
        throw RsaError(kt::Tr(MsgModulusZero));
    }
    DigitString n = text.substr(first);
    if (n.size() > MaxKeyDigits) {
        throw RsaError(kt::Tr(MsgKeyTooLong));
    }
    if (n == "1") {
        throw RsaError(kt::Tr(MsgNotTwoPrimes));
    }
    return n;
}

const char* MethodName(CrackMethod method) {
    switch (method) {
    case CrackMethod::SharedFactor:
        return "gcd_n_e";
    case CrackMethod::PerfectSquare:
        return "perfect_square";
    case CrackMethod::Fermat:
        return "fermat";
    case CrackMethod::PMinusOne:
        return "p_minus_1";
    case CrackMethod::Wiener:
        return "wiener";
    case CrackMethod::TrialDivision:
        return "trial_division";
    case CrackMethod::PollardRho:
        return "pollard_rho_brent";
    case CrackMethod::Clock:
        return "clock";
    case CrackMethod::SharedPrime:
        return "shared_prime";
    }
    return "";
}

// What broke the key, in words a student follows.
std::string MethodWords(const CrackedKey& key, const DigitString& e) {
    const std::string steps = std::to_string(key.steps);
    switch (key.method) {
    case CrackMethod::SharedFactor:
        return kt::Format(kt::Tr("TAVLO", "kunci publik membocorkan faktornya sendiri: e = %1 "
                                          "berbagi faktor dengan n, jadi p = gcd(n, e) dan q = n / "
                                          "p, tanpa pemfaktoran."),
                          {e});
    case CrackMethod::PerfectSquare:
        return kt::Tr("TAVLO", "n adalah kuadrat sempurna (p = q), jadi p = akar kuadrat dari n, "
                               "tanpa pemfaktoran.");
    case CrackMethod::Fermat:
        return kt::Format(kt::Tr("TAVLO", "p dan q terlalu berdekatan: metode Fermat menulis n = "
                                          "a^2 - b^2 = (a - b)(a + b) dan menemukan a = (p + q) / "
                                          "2 setelah %1 langkah dari akar kuadrat n, tanpa "
                                          "pemfaktoran."),
                          {steps});
    case CrackMethod::PMinusOne:
        return kt::Format(kt::Tr("TAVLO", "p - 1 hanya terdiri dari faktor prima kecil: metode p - "
                                          "1 Pollard menghitung a = 2^M mod n, M hasil kali semua "
                                          "pangkat prima sampai batasnya, sehingga p - 1 membagi M "
                                          "dan gcd(a - 1, n) = p (setelah %1 bilangan prima)."),
                          {steps});
    case CrackMethod::Wiener:
        return kt::Format(kt::Tr("TAVLO", "eksponen privat d terlalu kecil (di bawah n^(1/4) / 3): "
                                          "serangan Wiener menemukan k / d sebagai konvergen ke-%1 "
                                          "dari pecahan berlanjut e / n."),
                          {steps});
    case CrackMethod::TrialDivision:
    case CrackMethod::PollardRho:
        return kt::Tr(MethodText) + ".";
    case CrackMethod::Clock:
        return kt::Tr("TAVLO", "pembangkit jam diputar ulang: bilangan prima p adalah hasil "
                               "pembangkit pada satu pembacaan jam (milidetik sejak tengah malam "
                               "UTC), dan tidak ada bilangan acak lain.");
    case CrackMethod::SharedPrime:
        return kt::Tr("TAVLO",
                      "kunci lain memakai bilangan prima yang sama: gcd kedua n adalah p.");
    }
    return "";
}

std::string EuclidJson(const EuclidSteps& euclid) {
    kt::JsonArray rows;
    for (const EuclidRow& row : euclid.rows) {
        rows.Push(kt::JsonObject()
                      .Raw("q", row.q.empty() ? "null" : kt::JsonQuoted(row.q))
                      .Add("r", row.r)
                      .Add("s", row.s)
                      .Add("t", row.t));
    }
    return rows.Text();
}

// page: what the page shows beyond the key and its method (the Wiener rows, the clock reading).
void PrintCracked(const CrackOptions& options, const DigitString& n, const DigitString& e,
                  const CrackedKey& cracked, double elapsed, const kt::JsonObject& json,
                  const std::string& timeNote, const std::string& table = "",
                  CrackFacts page = {}) {
    if (options.privateOutput) {
        WriteKeyFile(*options.privateOutput, {n, cracked.d}, true);
    }
    const EuclidSteps euclid = ExplainPrivateExponent(cracked.phi, e);
    if (options.html) {
        page.keyName = kt::ShownAsUtf8(*options.key);
        page.n = n;
        page.e = e;
        page.key = cracked;
        page.methodWords = MethodWords(cracked, e);
        page.seconds = elapsed;
        WriteFileBytes(*options.html, CrackRoadPage(page, euclid));
    }
    if (options.json) {
        Print(kt::JsonObject()
                  .Add("n", n)
                  .Add("e", e)
                  .Add("cracked", true)
                  .Add("p", cracked.p)
                  .Add("q", cracked.q)
                  .Add("phi", cracked.phi)
                  .Add("d", cracked.d)
                  .Add("method", MethodName(cracked.method))
                  .Add("seconds", elapsed)
                  .Add("rho_steps", cracked.rhoSteps)
                  .Raw("euclid_rows", EuclidJson(euclid))
                  .AddMembers(json)
                  .Text() +
              "\n");
        return;
    }
    std::string out =
        kt::Format(kt::Tr("TAVLO", "Memecahkan kunci publik %1: n = %2 (%3 digit), e = %4."),
                   {Quoted(kt::ShownAsUtf8(*options.key)), n, std::to_string(n.size()), e}) +
        "\n";
    out += kt::Format(kt::Tr("TAVLO", "Metode: %1"), {MethodWords(cracked, e)}) + "\n\n";
    if (!table.empty()) {
        out += table + "\n";
    }
    out += "p   = " + cracked.p + "\nq   = " + cracked.q + "\n";
    out += "phi = (p - 1)(q - 1) = " + cracked.phi + "\n";
    out += "d   = " + cracked.d + "  (e * d = 1 mod phi)\n\n";
    out += kt::Format(kt::Tr("TAVLO", "Waktu: %1, %2"),
                      {DurationText(std::log10(std::max(elapsed, 1e-6))), timeNote}) +
           "\n";
    if (options.privateOutput) {
        out += kt::Format(kt::Tr("TAVLO", "Kunci privat ditulis ke %1."),
                          {Quoted(kt::ShownAsUtf8(*options.privateOutput))}) +
               "\n";
    }
    Print(out);
}

std::string WienerJson(const std::vector<WienerRow>& wienerRows) {
    kt::JsonArray rows;
    for (const WienerRow& row : wienerRows) {
        rows.Push(kt::JsonObject()
                      .Add("quotient", row.quotient)
                      .Add("k", row.k)
                      .Add("d", row.d)
                      .Raw("phi", row.phi.empty() ? "null" : kt::JsonQuoted(row.phi))
                      .Add("roots", row.roots));
    }
    return rows.Text();
}

// An attack that ended without a factor: why on standard error, and with --html as a page.
int TellUnbroken(const CrackOptions& options, const DigitString& n, const DigitString& e,
                 const std::string& why, int status, double elapsed,
                 std::vector<WienerRow> wienerRows = {}) {
    if (options.html) {
        CrackFacts page;
        page.keyName = kt::ShownAsUtf8(*options.key);
        page.n = n;
        page.e = e;
        page.wienerRows = std::move(wienerRows);
        page.seconds = elapsed;
        WriteFileBytes(*options.html, UnbrokenKeyPage(page, why));
    }
    std::fprintf(stderr, "%s: %s\n", Tool.data(), why.c_str());
    return status;
}

std::string Formatted(const char* format, auto... values) {
    const int length = std::snprintf(nullptr, 0, format, values...);
    std::string text(static_cast<std::size_t>(std::max(length, 0)), '\0');
    std::snprintf(text.data(), text.size() + 1, format, values...);
    return text;
}

// Why a bounded attack found nothing, said for each method.
std::string NothingFoundWords(const CrackOptions& options) {
    if (options.method == "fermat") {
        return kt::Format(kt::Tr("TAVLO", "metode Fermat tidak menemukan faktor dalam %1 langkah "
                                          "dari akar kuadrat n: p dan q tidak berdekatan."),
                          {std::to_string(DefaultFermatSteps)});
    }
    if (options.method == "p-1") {
        return kt::Format(kt::Tr("TAVLO", "metode p - 1 dengan batas %1 tidak menemukan faktor: "
                                          "baik p - 1 maupun q - 1 mempunyai faktor prima (atau "
                                          "pangkat prima) di atas batas itu, atau keduanya sama "
                                          "mulusnya."),
                          {std::to_string(options.bound)});
    }
    return kt::Tr("TAVLO", "serangan Wiener mencoba setiap konvergen e / n tanpa hasil: d tidak "
                           "cukup kecil.");
}

int CrackKey(const CrackOptions& options, const KeyFile& key, const DigitString& n) {
    const double limit = options.seconds.value_or(60);
    const Clock::time_point start = Clock::now();
    Progress progress(StderrIsTerminal() && !options.json);
    std::uint64_t stepsDone = 0;
    bool stopped = false;
    const auto watch = [&](CrackMethod method, std::uint64_t steps) {
        const double elapsed = SecondsSince(start);
        if (method == CrackMethod::PollardRho) {
            stepsDone = steps;
            progress.Show(Progress::RhoStepsText(steps), elapsed);
        } else {
            progress.Show(kt::Format(kt::Tr("TAVLO", "metode p - 1: %1 bilangan prima"),
                                     {std::to_string(steps)}),
                          elapsed);
        }
        stopped = elapsed >= limit;
        return !stopped;
    };
    std::vector<WienerRow> wienerRows;
    std::optional<CrackedKey> cracked;
    if (options.method == "auto") {
        cracked = CrackPublicKey(n, key.exponent, watch);
    } else if (options.method == "rho") {
        cracked = CrackByFactoring(n, key.exponent, [&](std::uint64_t steps) {
            return watch(CrackMethod::PollardRho, steps);
        });
    } else if (options.method == "fermat") {
        cracked = CrackByFermat(n, key.exponent);
    } else if (options.method == "p-1") {
        cracked = CrackByPMinusOne(n, key.exponent, options.bound, [&](std::uint64_t primes) {
            return watch(CrackMethod::PMinusOne, primes);
        });
    } else {
        cracked = CrackByWiener(n, key.exponent, &wienerRows);
    }
    const double elapsed = SecondsSince(start);

    if (!cracked && !stopped) {
        if (options.json) {
            kt::JsonObject object;
            object.Add("n", n)
                .Add("e", key.exponent)
                .Add("cracked", false)
                .Add("method", options.method == "p-1" ? "p_minus_1" : options.method)
                .Add("seconds", elapsed);
            if (options.method == "wiener") {
                object.Raw("wiener_rows", WienerJson(wienerRows));
            }
            Print(object.Text() + "\n");
        }
        return TellUnbroken(options, n, key.exponent, NothingFoundWords(options), NothingFound,
                            elapsed, wienerRows);
    }
    if (!cracked) {
        const double rate = static_cast<double>(std::max<std::uint64_t>(stepsDone, 1)) / elapsed;
        const double expectedLog10 = ExpectedRhoStepsLog10(n) - std::log10(rate);
        if (options.json) {
            Print(kt::JsonObject()
                      .Add("n", n)
                      .Add("e", key.exponent)
                      .Add("cracked", false)
                      .Add("seconds", elapsed)
                      .Add("rho_steps", stepsDone)
                      .Add("expected_seconds_log10", expectedLog10)
                      .Text() +
                  "\n");
        }
        if (stepsDone == 0) {
            return TellUnbroken(
                options, n, key.exponent,
                kt::Format(kt::Tr("TAVLO", "batas waktu %1 tercapai sebelum rho dimulai."),
                           {DurationText(std::log10(limit))}),
                TimeUp, elapsed);
        }
        return TellUnbroken(
            options, n, key.exponent,
            kt::Format(kt::Tr("TAVLO", "batas waktu %1 tercapai setelah %2 langkah rho; dengan "
                                       "kecepatan ini (%3 langkah per detik) pemecahan n yang %4 "
                                       "digit diperkirakan memerlukan sekitar %5."),
                       {DurationText(std::log10(limit)), std::to_string(stepsDone),
                        Formatted("%.3g", rate), std::to_string(n.size()),
                        DurationText(expectedLog10)}),
            TimeUp, elapsed);
    }
    std::string timeNote;
    switch (cracked->method) {
    case CrackMethod::PollardRho:
        timeNote =
            kt::Format(kt::Tr("TAVLO", "%1 langkah rho."), {std::to_string(cracked->rhoSteps)});
        break;
    case CrackMethod::TrialDivision:
        timeNote = kt::Tr("TAVLO", "pembagian percobaan saja.");
        break;
    case CrackMethod::SharedFactor:
    case CrackMethod::PerfectSquare:
        timeNote = kt::Tr("TAVLO", "dari kunci publik saja.");
        break;
    default:
        timeNote = kt::Format(kt::Tr("TAVLO", "%1 langkah."), {std::to_string(cracked->steps)});
        break;
    }
    kt::JsonObject extra;
    std::string table;
    if (cracked->method == CrackMethod::Wiener) {
        table = kt::Tr("TAVLO", "Konvergen k / d dari e / n (a: hasil bagi parsial):") + "\n";
        for (const WienerRow& row : wienerRows) {
            table += "  a = " + row.quotient + ", k / d = " + row.k + " / " + row.d + ": " +
                     (row.phi.empty()
                          ? kt::Tr("TAVLO", "k tidak membagi e d - 1")
                          : kt::Format(row.roots
                                           ? kt::Tr("TAVLO", "phi = %1, akar p dan q ditemukan")
                                           : kt::Tr("TAVLO", "phi = %1, diskriminan bukan kuadrat"),
                                       {row.phi})) +
                     "\n";
        }
        extra.Raw("wiener_rows", WienerJson(wienerRows));
    }
    CrackFacts page;
    page.wienerRows = wienerRows;
    PrintCracked(options, n, key.exponent, *cracked, elapsed, extra, timeNote, table, page);
    return Done;
}

// ---------------------------------------------------------------------------------------------
// crack --method clock

constexpr std::int64_t MillisecondsPerMinute = 60000;

// Days since 1970-01-01 of a date in the proleptic Gregorian calendar (H. Hinnant, "chrono-
// Compatible Low-Level Date Algorithms", days_from_civil).
std::int64_t DaysFromCivil(std::int64_t year, unsigned month, unsigned day) {
    year -= month <= 2 ? 1 : 0;
    const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
    const auto yearOfEra = static_cast<unsigned>(year - era * 400);
    const unsigned dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const unsigned dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + static_cast<std::int64_t>(dayOfEra) - 719468;
}

// An ISO 8601 date and time, "2026-12-31T10:15:00Z", "2026-12-31T10:15:00.250+07:00" or
// "2026-12-31 10:15" (local time without a zone), as milliseconds since 1970 UTC.
std::optional<std::int64_t> ParseDateTime(const std::string& text) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, consumed = 0;
    if (std::sscanf(text.c_str(), "%4d-%2d-%2d%*1[T ]%2d:%2d%n", &year, &month, &day, &hour,
                    &minute, &consumed) != 5 ||
        text.size() < 16) {
        return std::nullopt;
    }
    std::size_t at = static_cast<std::size_t>(consumed);
    const auto digits = [&](std::size_t count) -> std::optional<int> {
        if (at + count > text.size()) {
            return std::nullopt;
        }
        int value = 0;
        for (std::size_t i = 0; i < count; ++i) {
            const char c = text[at + i];
            if (c < '0' || c > '9') {
                return std::nullopt;
            }
            value = value * 10 + (c - '0');
        }
        at += count;
        return value;
    };
    int milliseconds = 0;
    if (at < text.size() && text[at] == ':') {
        ++at;
        const auto seconds = digits(2);
        if (!seconds) {
            return std::nullopt;
        }
        second = *seconds;
        if (at < text.size() && (text[at] == '.' || text[at] == ',')) {
            ++at;
            const auto fraction = digits(3);
            if (!fraction) {
                return std::nullopt;
            }
            milliseconds = *fraction;
        }
    }
    if (month < 1 || month > 12 || day < 1 || day > 31 || hour > 23 || minute > 59 || second > 60) {
        return std::nullopt;
    }
    const std::int64_t clockMs =
        ((static_cast<std::int64_t>(hour) * 60 + minute) * 60 + second) * 1000 + milliseconds;
    if (at == text.size()) {
        // Local time: the system's zone rules for that day, summer time included.
        std::tm local{};
        local.tm_year = year - 1900;
        local.tm_mon = month - 1;
        local.tm_mday = day;
        local.tm_hour = hour;
        local.tm_min = minute;
        local.tm_sec = second;
        local.tm_isdst = -1;
        const std::time_t seconds = std::mktime(&local);
        if (seconds == static_cast<std::time_t>(-1)) {
            return std::nullopt;
        }
        return static_cast<std::int64_t>(seconds) * 1000 + milliseconds;
    }
    std::int64_t offsetMinutes = 0;
    if (text[at] == 'Z' && at + 1 == text.size()) {
        offsetMinutes = 0;
    } else if (text[at] == '+' || text[at] == '-') {
        const int sign = text[at] == '+' ? 1 : -1;
        ++at;
        const auto hours = digits(2);
        if (at < text.size() && text[at] == ':') {
            ++at;
        }
        const auto minutes = digits(2);
        if (!hours || !minutes || at != text.size() || *hours > 23 || *minutes > 59) {
            return std::nullopt;
        }
        offsetMinutes = sign * (*hours * 60 + *minutes);
    } else {
        return std::nullopt;
    }
    return DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) *
               86400000 +
           clockMs - offsetMinutes * MillisecondsPerMinute;
}

std::string ReadingText(std::uint32_t reading) {
    char text[32];
    std::snprintf(text, sizeof text, "%02u:%02u:%02u.%03u UTC", reading / 3600000,
                  reading / 60000 % 60, reading / 1000 % 60, reading % 1000);
    return text;
}

int CrackClock(const CrackOptions& options, const KeyFile& key, const DigitString& n) {
    ClockReadings readings;
    if (options.around) {
        const std::optional<std::int64_t> time = ParseDateTime(*options.around);
        if (!time) {
            throw UsageError(
                kt::Format(kt::Tr("TAVLO", "--around %1 bukan tanggal dan waktu ISO 8601, seperti "
                                           "2026-12-31T10:15:00Z (tanpa zona: waktu setempat)"),
                           {Quoted(*options.around)}));
        }
        const std::int64_t span = options.minutes * MillisecondsPerMinute;
        const std::int64_t day = MillisecondsPerDay;
        readings.first = static_cast<std::uint32_t>((((*time - span) % day) + day) % day);
        readings.count = static_cast<std::uint32_t>(std::min<std::int64_t>(2 * span + 1, day));
    }
    const unsigned threads = std::max(1u, std::thread::hardware_concurrency());
    const std::optional<double> limit = options.seconds;
    const Clock::time_point start = Clock::now();
    Progress progress(StderrIsTerminal() && !options.json);
    const ClockCrack result =
        CrackClockKey(n, key.exponent, readings, threads, [&](std::uint64_t tried) {
            const double elapsed = SecondsSince(start);
            progress.Show(kt::Format(kt::Tr("TAVLO", "pembacaan jam: %1 dari %2"),
                                     {std::to_string(tried), std::to_string(readings.count)}),
                          elapsed);
            return !limit || elapsed < *limit;
        });
    const double elapsed = SecondsSince(start);
    const auto common = [&](kt::JsonObject object) {
        return object.Add("readings_tried", result.tried)
            .Add("readings_in_range", std::uint64_t{readings.count})
            .Add("threads", std::uint64_t{threads});
    };
    if (result.key) {
        CrackFacts page;
        page.clockReading = result.reading;
        page.clockReadingTime = ReadingText(result.reading);
        page.clockReadingsTried = result.tried;
        PrintCracked(options, n, key.exponent, *result.key, elapsed,
                     common(kt::JsonObject()
                                .Add("reading", std::uint64_t{result.reading})
                                .Add("reading_time", ReadingText(result.reading))),
                     kt::Format(kt::Tr("TAVLO", "pembacaan jam %1 (%2), %3 pembacaan dicoba pada "
                                                "%4 inti."),
                                {std::to_string(result.reading), ReadingText(result.reading),
                                 std::to_string(result.tried), std::to_string(threads)}),
                     "", page);
        return Done;
    }
    if (options.json) {
        Print(common(kt::JsonObject()
                         .Add("n", n)
                         .Add("e", key.exponent)
                         .Add("cracked", false)
                         .Add("method", "clock")
                         .Add("seconds", elapsed)
                         .Add("stopped", result.stopped))
                  .Text() +
              "\n");
    }
    const double rate = static_cast<double>(std::max<std::uint64_t>(result.tried, 1)) / elapsed;
    if (result.stopped) {
        return TellUnbroken(
            options, n, key.exponent,
            kt::Format(kt::Tr("TAVLO", "batas waktu %1 tercapai setelah %2 dari %3 pembacaan "
                                       "jam; dengan kecepatan ini (%4 pembacaan per detik) "
                                       "semuanya memerlukan sekitar %5."),
                       {DurationText(std::log10(*limit)), std::to_string(result.tried),
                        std::to_string(readings.count), Formatted("%.3g", rate),
                        DurationText(std::log10(readings.count / rate))}),
            TimeUp, elapsed);
    }
    return TellUnbroken(
        options, n, key.exponent,
        kt::Format(options.around
                       ? kt::Tr("TAVLO", "kunci ini tidak dibuat oleh pembangkit jam dalam "
                                         "rentang ini: tidak satu pun dari %1 pembacaan jam "
                                         "memberi faktor n.")
                       : kt::Tr("TAVLO", "kunci ini tidak dibuat oleh pembangkit jam: tidak satu "
                                         "pun dari %1 pembacaan jam sehari memberi faktor n."),
                   {std::to_string(result.tried)}),
        NothingFound, elapsed);
}

constexpr int KeysPerRow = 3;
constexpr int ExtrapolatedDigits[] = {20, 50, 100, 200, 500, 1000};

int CrackTable(const CrackOptions& options) {
    Progress progress(StderrIsTerminal() && !options.json);
    const Clock::time_point start = Clock::now();
    std::vector<CrackTableRow> rows;
    for (int digits = MinPrimeDigits; digits <= options.maxDigits; ++digits) {
        rows.push_back(MeasureCrackRow(digits, KeysPerRow, [&](std::uint64_t steps) {
            progress.Update(steps, SecondsSince(start));
            return true;
        }));
    }
    const auto measured = std::find_if(rows.rbegin(), rows.rend(), [](const CrackTableRow& row) {
        return row.medianRhoSteps > 0;
    });
    std::vector<std::pair<int, double>> extrapolated;
    if (measured != rows.rend()) {
        for (const int digits : ExtrapolatedDigits) {
            extrapolated.emplace_back(digits, ExtrapolatedSecondsLog10(*measured, digits));
        }
    }

    if (options.json) {
        kt::JsonArray rowArray;
        for (const CrackTableRow& row : rows) {
            rowArray.Push(kt::JsonObject()
                              .Add("prime_digits", row.primeDigits)
                              .Add("modulus_digits", row.modulusDigits)
                              .Add("median_seconds", row.medianSeconds)
                              .Add("median_rho_steps", row.medianRhoSteps));
        }
        kt::JsonArray extrapolatedArray;
        for (const auto& [digits, log10Seconds] : extrapolated) {
            extrapolatedArray.Push(kt::JsonObject()
                                       .Add("prime_digits", digits)
                                       .Add("seconds_log10", log10Seconds)
                                       .Add("duration", DurationText(log10Seconds, false)));
        }
        Print(kt::JsonObject()
                  .Add("method", "trial_division_then_pollard_rho_brent")
                  .Add("keys_per_row", KeysPerRow)
                  .Raw("rows", rowArray.Text())
                  .Add("extrapolation_method", "pollard_rho_brent")
                  .Raw("extrapolation", extrapolatedArray.Text())
                  .Text() +
              "\n");
        return Done;
    }
    std::string out =
        kt::Format(kt::Tr("TAVLO", "Waktu memecahkan kunci dari dua bilangan prima (median %1 "
                                   "kunci per baris)."),
                   {std::to_string(KeysPerRow)}) +
        "\n" + kt::Format(kt::Tr("TAVLO", "Metode: %1"), {kt::Tr(MethodText) + "."}) + "\n\n";
    // Each column as wide as its heading or its widest value (at least 7, 7 and 11 characters),
    // in either language.
    const std::string headings[] = {kt::Tr("TAVLO", "digit p"), kt::Tr("TAVLO", "digit n"),
                                    kt::Tr("TAVLO", "waktu"), kt::Tr("TAVLO", "langkah rho")};
    std::vector<std::string> durations;
    int timeWidth = std::max<int>(11, static_cast<int>(headings[2].size()));
    for (const CrackTableRow& row : rows) {
        durations.push_back(DurationText(std::log10(std::max(row.medianSeconds, 1e-6))));
        timeWidth = std::max(timeWidth, static_cast<int>(durations.back().size()));
    }
    const int primeWidth = std::max<int>(7, static_cast<int>(headings[0].size()));
    const int modulusWidth = std::max<int>(7, static_cast<int>(headings[1].size()));
    out += Formatted("%*s  %*s  %-*s  %s\n", primeWidth, headings[0].c_str(), modulusWidth,
                     headings[1].c_str(), timeWidth, headings[2].c_str(), headings[3].c_str());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        out += Formatted("%*d  %*d  %-*s  %llu\n", primeWidth, rows[i].primeDigits, modulusWidth,
                         rows[i].modulusDigits, timeWidth, durations[i].c_str(),
                         static_cast<unsigned long long>(rows[i].medianRhoSteps));
    }
    if (!extrapolated.empty()) {
        out += "\n" +
               kt::Tr("TAVLO", "Perkiraan untuk panjang yang ditawarkan program (sampai 1000 "
                               "digit), dengan anggapan rho Pollard: sekitar akar dari p langkah, "
                               "dengan waktu per langkah seperti yang diukur pada baris terakhir, "
                               "tumbuh dengan kuadrat panjang n. Metode terbaik yang dikenal "
                               "(saringan medan bilangan) jauh lebih cepat untuk n yang besar.") +
               "\n";
        for (const auto& [digits, log10Seconds] : extrapolated) {
            out += Formatted("%*d  %s\n", primeWidth, digits, DurationText(log10Seconds).c_str());
        }
    }
    out +=
        "\n" + kt::Tr("TAVLO", "Kunci bawaan dari bilangan prima 3 digit pecah seketika.") + "\n";
    Print(out);
    return Done;
}

// ---------------------------------------------------------------------------------------------
// crack --batch

// The public key files named, a folder standing for every ".pub" file in it, in name order.
std::vector<std::string> BatchFiles(const std::vector<std::string>& named) {
    std::vector<std::string> files;
    for (const std::string& name : named) {
        std::error_code error;
        const std::filesystem::path native = kt::NativePath(name);
        if (!std::filesystem::is_directory(native, error)) {
            files.push_back(name);
            continue;
        }
        std::vector<std::string> inFolder;
        for (const auto& entry : std::filesystem::directory_iterator(native, error)) {
            if (entry.path().extension() == ".pub") {
                inFolder.push_back(kt::PathText(entry.path()));
            }
        }
        std::sort(inFolder.begin(), inFolder.end());
        files.insert(files.end(), inFolder.begin(), inFolder.end());
    }
    return files;
}

std::string FileStem(const std::string& path) {
    return kt::PathText(kt::NativePath(path).stem());
}

int CrackBatch(const CrackOptions& options) {
    const std::vector<std::string> files = BatchFiles(options.batch);
    if (files.size() < 2) {
        throw UsageError(kt::Tr("TAVLO", "--batch memerlukan minimal dua kunci publik"));
    }
    std::vector<KeyFile> keys;
    std::vector<DigitString> moduli;
    for (const std::string& file : files) {
        keys.push_back(ReadCheckedKeyFile(file));
        moduli.push_back(CanonicalModulus(keys.back().modulus));
    }
    if (options.privateDir) {
        std::map<std::string, std::string> stems;
        for (const std::string& file : files) {
            if (const auto [at, fresh] = stems.emplace(FileStem(file), file); !fresh) {
                throw UsageError(kt::Format(kt::Tr("TAVLO", "kunci %1 dan %2 akan memberi nama "
                                                            "kunci privat yang sama di "
                                                            "--private-dir"),
                                            {Quoted(file), Quoted(at->second)}));
            }
        }
    }
    const Clock::time_point start = Clock::now();
    const std::vector<std::optional<SharedSplit>> splits = SplitSharedPrimes(moduli);
    const double elapsed = SecondsSince(start);

    struct Broken {
        std::size_t index;
        CrackedKey key;
    };
    std::vector<Broken> broken;
    std::map<DigitString, std::vector<std::size_t>> byPrime;
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (!splits[i]) {
            continue;
        }
        std::optional<CrackedKey> key = KeyFromPrimes(splits[i]->p, splits[i]->q, moduli[i],
                                                      keys[i].exponent, CrackMethod::SharedPrime);
        if (!key) {
            continue;
        }
        byPrime[key->p].push_back(i);
        byPrime[key->q].push_back(i);
        broken.push_back({i, std::move(*key)});
    }
    std::erase_if(byPrime, [](const auto& entry) { return entry.second.size() < 2; });
    if (options.privateDir) {
        for (const Broken& one : broken) {
            const std::string path =
                kt::PathText(kt::NativePath(*options.privateDir) /
                             kt::NativePath(FileStem(files[one.index]) + ".pri"));
            WriteKeyFile(path, {moduli[one.index], one.key.d}, true);
        }
    }

    if (options.html) {
        std::vector<BatchKeyFacts> pageKeys;
        for (std::size_t i = 0; i < files.size(); ++i) {
            pageKeys.push_back({kt::ShownAsUtf8(files[i]), moduli[i], std::nullopt});
        }
        for (const Broken& one : broken) {
            pageKeys[one.index].key = one.key;
        }
        std::vector<SharedPrimeFacts> pagePrimes;
        for (const auto& [prime, users] : byPrime) {
            SharedPrimeFacts shared{prime, {}};
            for (const std::size_t user : users) {
                shared.files.push_back(kt::ShownAsUtf8(files[user]));
            }
            pagePrimes.push_back(std::move(shared));
        }
        WriteFileBytes(*options.html, BatchRoadPage(pageKeys, pagePrimes, elapsed));
    }
    if (options.json) {
        kt::JsonArray brokenArray;
        for (const Broken& one : broken) {
            kt::JsonArray sharesWith;
            for (const auto& [prime, users] : byPrime) {
                if (prime != one.key.p && prime != one.key.q) {
                    continue;
                }
                for (const std::size_t other : users) {
                    if (other != one.index) {
                        sharesWith.PushString(files[other]);
                    }
                }
            }
            brokenArray.Push(kt::JsonObject()
                                 .Add("file", files[one.index])
                                 .Add("p", one.key.p)
                                 .Add("q", one.key.q)
                                 .Add("d", one.key.d)
                                 .Raw("shares_with", sharesWith.Text()));
        }
        kt::JsonArray primes;
        for (const auto& [prime, users] : byPrime) {
            kt::JsonArray names;
            for (const std::size_t user : users) {
                names.PushString(files[user]);
            }
            primes.Push(kt::JsonObject().Add("prime", prime).Raw("keys", names.Text()));
        }
        Print(kt::JsonObject()
                  .Add("keys", std::uint64_t{files.size()})
                  .Add("method", "batch_gcd")
                  .Add("seconds", elapsed)
                  .Raw("shared_primes", primes.Text())
                  .Raw("broken", brokenArray.Text())
                  .Text() +
              "\n");
    } else {
        std::string out =
            kt::Format(kt::Tr("TAVLO", "Mencari bilangan prima bersama di antara %1 kunci publik "
                                       "dengan pohon hasil kali dan pohon sisa Bernstein (gcd "
                                       "setiap n dengan hasil kali semua n lainnya)."),
                       {std::to_string(files.size())}) +
            "\n\n";
        for (const auto& [prime, users] : byPrime) {
            std::string names;
            for (const std::size_t user : users) {
                names += " " + Quoted(files[user]);
            }
            out += kt::Format(kt::Tr("TAVLO", "Bilangan prima %1 dipakai bersama oleh:%2"),
                              {prime, names}) +
                   "\n";
        }
        if (!broken.empty()) {
            out += "\n";
        }
        for (const Broken& one : broken) {
            out += Quoted(files[one.index]) + ": p = " + one.key.p + ", q = " + one.key.q +
                   ", d = " + one.key.d + "\n";
        }
        out += "\n" +
               kt::Format(kt::Tr("TAVLO", "Waktu: %1, %2 dari %3 kunci pecah."),
                          {DurationText(std::log10(std::max(elapsed, 1e-6))),
                           std::to_string(broken.size()), std::to_string(files.size())}) +
               "\n";
        if (options.privateDir && !broken.empty()) {
            out += kt::Format(kt::Tr("TAVLO", "Kunci privat ditulis ke %1."),
                              {Quoted(*options.privateDir)}) +
                   "\n";
        }
        Print(out);
    }
    if (broken.empty()) {
        std::fprintf(
            stderr, "%s: %s\n", Tool.data(),
            kt::Tr("TAVLO", "tidak ada dua kunci yang memakai bilangan prima yang sama.").c_str());
        return NothingFound;
    }
    return Done;
}

int CrackOne(const CrackOptions& options) {
    const KeyFile key = ReadCheckedKeyFile(*options.key);
    if (options.privateOutput && kt::IsSameFile(*options.privateOutput, *options.key)) {
        throw std::runtime_error(
            kt::Tr("TAVLO", "berkas kunci privat harus berbeda dari berkas kunci publik"));
    }
    const DigitString n = CanonicalModulus(key.modulus);
    return options.method == "clock" ? CrackClock(options, key, n) : CrackKey(options, key, n);
}

} // namespace

int RunCrack(const CrackOptions& options) {
    if (options.table) {
        return CrackTable(options);
    }
    if (!options.batch.empty()) {
        return CrackBatch(options);
    }
    return CrackOne(options);
}

} // namespace tavlo::cli

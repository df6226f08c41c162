// Times the decimal integer routines on large operands, digit strings in and out, against GMP
// (mpz_set_str, the operation, mpz_get_str) and Python's integers (int(s), the operation, str(n))
// in the same run, ours and GMP's in turns, and prints the medians and the ratios. Times are CPU
// times of the process, so that other work on a shared machine does not count.

#include "Unit_new_int.h"

#ifdef HAVE_GMP
#include <gmp.h>
#endif

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

// The process's CPU time in milliseconds: on a shared machine it counts only our own work.
double CpuMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// How long each row measures, ours and GMP together: 1 s, or 100 ms under --quick.
double budgetMilliseconds = 1000;

// Median CPU milliseconds of repeated runs of each of the two (the second may be empty), taken in
// turns so that a change in the machine's load falls on both alike: at least five each, more
// while they total under the budget.
std::pair<double, double> MedianMilliseconds(const std::function<void()>& first,
                                             const std::function<void()>& second) {
    std::vector<double> firstTimes;
    std::vector<double> secondTimes;
    const double start = CpuMilliseconds();
    const auto timed = [](const std::function<void()>& run) {
        const double before = CpuMilliseconds();
        run();
        return CpuMilliseconds() - before;
    };
    while (firstTimes.size() < 5 ||
           (CpuMilliseconds() - start < budgetMilliseconds && firstTimes.size() < 2000)) {
        firstTimes.push_back(timed(first));
        if (second)
            secondTimes.push_back(timed(second));
    }
    const auto median = [](std::vector<double>& times) {
        if (times.empty())
            return -1.0;
        std::nth_element(times.begin(), times.begin() + times.size() / 2, times.end());
        return times[times.size() / 2];
    };
    return {median(firstTimes), median(secondTimes)};
}

std::string RandomNumber(std::mt19937_64& random, std::size_t digits,
                         const char* alphabet = "0123456789") {
    std::size_t size = std::char_traits<char>::length(alphabet);
    std::string text(digits, '0');
    for (char& c : text)
        c = alphabet[random() % size];
    text[0] = alphabet[1 + random() % (size - 1)];
    return text;
}

#ifdef HAVE_GMP
class Mpz {
public:
    Mpz() { mpz_init(value_); }
    explicit Mpz(const std::string& text, int base = 10) {
        mpz_init_set_str(value_, text.c_str(), base);
    }
    ~Mpz() { mpz_clear(value_); }
    Mpz(const Mpz&) = delete;
    Mpz& operator=(const Mpz&) = delete;
    mpz_ptr get() { return value_; }
    std::string Text(int base = 10) {
        std::string text(mpz_sizeinbase(value_, std::abs(base)) + 2, '\0');
        mpz_get_str(text.data(), base, value_);
        text.resize(std::char_traits<char>::length(text.c_str()));
        return text;
    }

private:
    mpz_t value_;
};
#endif

// Python's figure for the expression f (a function of the operand texts a, b, c).
double PythonMilliseconds(const std::vector<std::string>& operands, const std::string& f) {
    const auto dir = std::filesystem::temp_directory_path() / "bignum-bench";
    std::filesystem::create_directories(dir);
    const char* names[] = {"a", "b", "c"};
    for (std::size_t i = 0; i < operands.size(); ++i)
        std::ofstream(dir / names[i]) << operands[i];
    std::ofstream(dir / "f") << f;
    const std::string script =
        "import sys, time, statistics\n"
        "if hasattr(sys, 'set_int_max_str_digits'): sys.set_int_max_str_digits(0)\n"
        "d = sys.argv[1]\n"
        "a, b, c = [open(d + '/' + n).read() if __import__('os').path.exists(d + '/' + n) "
        "else '' for n in 'abc']\n"
        "f = eval('lambda: ' + open(d + '/f').read())\n"
        "times = []\n"
        "start = time.process_time()\n"
        "while len(times) < 5 or (time.process_time() - start < " +
        std::to_string(budgetMilliseconds / 2000) +
        " and len(times) < 2000):\n"
        "    t = time.process_time(); f(); times.append(time.process_time() - t)\n"
        "print(statistics.median(times) * 1e3)\n";
    std::ofstream(dir / "bench.py") << script;
    const std::string command = "python3 " + (dir / "bench.py").string() + " " + dir.string();
    FILE* pipe = popen(command.c_str(), "r");
    double ms = -1;
    if (pipe) {
        if (std::fscanf(pipe, "%lf", &ms) != 1)
            ms = -1;
        pclose(pipe);
    }
    std::filesystem::remove_all(dir);
    return ms;
}

struct Row {
    std::string name;
    std::vector<std::string> operands;
    std::function<std::string()> ours;
    std::function<std::string()> gmp;
    std::string python;
};

} // namespace

int main(int argc, char** argv) {
    // --quick: the small sizes and a short budget, as in CI; then rows whose names contain one of
    // the arguments, or all rows.
    std::vector<std::string> wanted(argv + 1, argv + argc);
    const bool quick = !wanted.empty() && wanted.front() == "--quick";
    if (quick) {
        wanted.erase(wanted.begin());
        budgetMilliseconds = 100;
    }
    const std::vector<std::size_t> powerDigits =
        quick ? std::vector<std::size_t>{155, 309}
              : std::vector<std::size_t>{155, 250, 309, 617, 777, 1000, 1500, 2000, 3001, 4000};
    const std::vector<std::size_t> productDigits =
        quick ? std::vector<std::size_t>{10000} : std::vector<std::size_t>{10000, 100000};
    const std::vector<std::size_t> conversionDigits =
        quick ? std::vector<std::size_t>{1000, 10000}
              : std::vector<std::size_t>{1000, 10000, 100000, 1000000};
    std::mt19937_64 random(20261216);
    std::vector<Row> rows;

    // An odd modulus (every RSA modulus) and an even one, which splits into an odd part and a
    // power of two.
    for (std::size_t digits : powerDigits)
        for (const char* lastDigits : {"1379", "2468"}) {
            std::string base = RandomNumber(random, digits);
            std::string exp = RandomNumber(random, digits);
            std::string mod = RandomNumber(random, digits);
            mod.back() = lastDigits[random() % 4];
            rows.push_back(
                {"BigModPow " + std::to_string(digits) + (lastDigits[0] == '1' ? " odd" : " even"),
                 {base, exp, mod},
                 [=] { return tavlo::BigModPow(base, exp, mod); },
#ifdef HAVE_GMP
                 [=] {
                     Mpz b(base), e(exp), m(mod), r;
                     mpz_powm(r.get(), b.get(), e.get(), m.get());
                     return r.Text();
                 },
#else
                 nullptr,
#endif
                 "str(pow(int(a), int(b), int(c)))"});
        }
    for (std::size_t digits : productDigits) {
        std::string a = RandomNumber(random, digits);
        std::string b = RandomNumber(random, digits);
        rows.push_back({"BigMul " + std::to_string(digits),
                        {a, b},
                        [=] { return tavlo::BigMul(a, b); },
#ifdef HAVE_GMP
                        [=] {
                            Mpz x(a), y(b), r;
                            mpz_mul(r.get(), x.get(), y.get());
                            return r.Text();
                        },
#else
                        nullptr,
#endif
                        "str(int(a) * int(b))"});
    }
    {
        std::string a = RandomNumber(random, 20000);
        std::string b = RandomNumber(random, 10000);
        rows.push_back({"BigDivMod 20000/10000",
                        {a, b},
                        [=] {
                            tavlo::DivModResult r = tavlo::BigDivMod(a, b);
                            return r.quotient + " " + r.remainder;
                        },
#ifdef HAVE_GMP
                        [=] {
                            Mpz x(a), y(b), q, r;
                            mpz_tdiv_qr(q.get(), r.get(), x.get(), y.get());
                            return q.Text() + " " + r.Text();
                        },
#else
                        nullptr,
#endif
                        "(lambda qr: (str(qr[0]), str(qr[1])))(divmod(int(a), int(b)))"});
    }
    for (std::size_t digits : conversionDigits) {
        std::string a = RandomNumber(random, digits);
        rows.push_back({"DecToHex " + std::to_string(digits),
                        {a},
                        [=] { return tavlo::DecToHex(a); },
#ifdef HAVE_GMP
                        [=] {
                            Mpz x(a);
                            return x.Text(-16);
                        },
#else
                        nullptr,
#endif
                        "format(int(a), 'X')"});
        std::string h = RandomNumber(random, digits, "0123456789ABCDEF");
        rows.push_back({"HexToDec " + std::to_string(digits),
                        {h},
                        [=] { return tavlo::HexToDec(h); },
#ifdef HAVE_GMP
                        [=] {
                            Mpz x(h, 16);
                            return x.Text();
                        },
#else
                        nullptr,
#endif
                        "str(int(a, 16))"});
    }

    std::printf("%-24s %12s %12s %12s %10s %10s\n", "operation", "ours ms", "GMP ms", "Python ms",
                "ours/GMP", "ours/Py");
    for (const Row& row : rows) {
        if (!wanted.empty() &&
            std::none_of(wanted.begin(), wanted.end(), [&](const std::string& w) {
                return row.name.find(w) != std::string::npos;
            }))
            continue;
        if (row.gmp && row.gmp() != row.ours())
            std::printf("%s: results differ from GMP\n", row.name.c_str());
        const std::function<void()> gmpRun =
            row.gmp ? std::function<void()>([&] { row.gmp(); }) : nullptr;
        const auto [ours, gmp] = MedianMilliseconds([&] { row.ours(); }, gmpRun);
        // Python writes and reads decimal text in quadratic time: a million digits take it
        // minutes, so it sits out the rows above 100,000 digits.
        double python = row.operands.front().size() > 100000
                            ? -1
                            : PythonMilliseconds(row.operands, row.python);
        std::printf("%-24s %12.4f %12.4f %12.4f %10.2f %10.3f\n", row.name.c_str(), ours, gmp,
                    python, gmp > 0 ? ours / gmp : 0.0, python > 0 ? ours / python : 0.0);
        std::fflush(stdout);
    }
}

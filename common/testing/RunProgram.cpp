#include "RunProgram.h"

#include <fstream>
#include <iterator>

#ifdef _WIN32
#include "uSystemText.h"

#include <cwchar>
#include <thread>
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace kt::testing {

#ifdef _WIN32

namespace {

// One argument quoted so that CommandLineToArgvW gives it back unchanged: backslashes are
// doubled where a quote follows them.
std::wstring QuotedArgument(const std::wstring& argument) {
    std::wstring quoted = L"\"";
    std::size_t backslashes = 0;
    for (const wchar_t character : argument) {
        if (character == L'\\') {
            ++backslashes;
            continue;
        }
        quoted.append(character == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
        backslashes = 0;
        quoted.push_back(character);
    }
    quoted.append(2 * backslashes, L'\\');
    return quoted + L"\"";
}

std::wstring Wide(const std::string& text) {
    return kt::NativePath(text).native();
}

} // namespace

ProgramOutcome RunProgram(const std::string& program, const std::vector<std::string>& args,
                          const std::filesystem::path&, const std::vector<std::string>& added,
                          const std::vector<std::string>& removed,
                          const std::filesystem::path& input,
                          const std::filesystem::path& workingFolder) {
    std::wstring commandLine = QuotedArgument(Wide(program));
    for (const auto& argument : args) {
        commandLine += L" " + QuotedArgument(Wide(argument));
    }

    std::wstring environment;
    {
        wchar_t* block = ::GetEnvironmentStringsW();
        for (const wchar_t* entry = block; *entry != L'\0'; entry += std::wcslen(entry) + 1) {
            const std::wstring text(entry);
            bool keep = true;
            for (const auto& name : removed) {
                keep = keep &&
                       _wcsnicmp(text.c_str(), (Wide(name) + L"=").c_str(), name.size() + 1) != 0;
            }
            if (keep) {
                environment += text + L'\0';
            }
        }
        ::FreeEnvironmentStringsW(block);
    }
    for (const auto& entry : added) {
        environment += Wide(entry) + L'\0';
    }
    environment += L'\0';

    // Pipes, drained by one thread each so that neither can fill up and stall the program; they
    // end when the last copy of their writing end closes, however late the program lets it go.
    SECURITY_ATTRIBUTES inherited{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    HANDLE outRead = nullptr;
    HANDLE outWrite = nullptr;
    HANDLE errRead = nullptr;
    HANDLE errWrite = nullptr;
    ::CreatePipe(&outRead, &outWrite, &inherited, 0);
    ::CreatePipe(&errRead, &errWrite, &inherited, 0);
    ::SetHandleInformation(outRead, HANDLE_FLAG_INHERIT, 0);
    ::SetHandleInformation(errRead, HANDLE_FLAG_INHERIT, 0);
    const HANDLE in =
        ::CreateFileW(input.empty() ? L"NUL" : input.c_str(), GENERIC_READ,
                      FILE_SHARE_READ | FILE_SHARE_WRITE, &inherited, OPEN_EXISTING, 0, nullptr);
    ProgramOutcome outcome;
    const auto drain = [](HANDLE pipe, std::string& text) {
        char buffer[4096];
        DWORD count = 0;
        while (::ReadFile(pipe, buffer, sizeof buffer, &count, nullptr) && count > 0) {
            text.append(buffer, count);
        }
        ::CloseHandle(pipe);
    };
    std::thread outReader(drain, outRead, std::ref(outcome.out));
    std::thread errReader(drain, errRead, std::ref(outcome.err));

    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = in;
    startup.hStdOutput = outWrite;
    startup.hStdError = errWrite;
    PROCESS_INFORMATION process{};
    const bool started = ::CreateProcessW(
        nullptr, commandLine.data(), nullptr, nullptr, TRUE,
        CREATE_NO_WINDOW | CREATE_UNICODE_ENVIRONMENT, environment.data(),
        workingFolder.empty() ? nullptr : workingFolder.c_str(), &startup, &process);
    ::CloseHandle(in);
    ::CloseHandle(outWrite);
    ::CloseHandle(errWrite);
    if (started) {
        ::WaitForSingleObject(process.hProcess, INFINITE);
        DWORD code = 0;
        ::GetExitCodeProcess(process.hProcess, &code);
        outcome.status = static_cast<int>(code);
        ::CloseHandle(process.hThread);
        ::CloseHandle(process.hProcess);
    }
    outReader.join();
    errReader.join();
    return outcome;
}

#else

namespace {

std::string TakeFile(const std::filesystem::path& path) {
    std::string text;
    {
        std::ifstream in(path, std::ios::binary);
        text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    std::filesystem::remove(path);
    return text;
}

} // namespace

ProgramOutcome RunProgram(const std::string& program, const std::vector<std::string>& args,
                          const std::filesystem::path& outputFolder,
                          const std::vector<std::string>& added,
                          const std::vector<std::string>& removed,
                          const std::filesystem::path& input,
                          const std::filesystem::path& workingFolder) {
    const auto outPath = outputFolder / ".stdout";
    const auto errPath = outputFolder / ".stderr";
    const pid_t child = ::fork();
    if (child == 0) {
        ::setsid();
        const int out = ::open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int err = ::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int in = ::open(input.empty() ? "/dev/null" : input.c_str(), O_RDONLY);
        ::dup2(in, 0);
        ::dup2(out, 1);
        ::dup2(err, 2);
        if (!workingFolder.empty() && ::chdir(workingFolder.c_str()) != 0) {
            ::_exit(127);
        }
        for (const auto& name : removed) {
            ::unsetenv(name.c_str());
        }
        for (const auto& entry : added) {
            const auto equals = entry.find('=');
            ::setenv(entry.substr(0, equals).c_str(), entry.substr(equals + 1).c_str(), 1);
        }
        std::vector<std::string> copies = args;
        std::string name = program;
        std::vector<char*> argv = {name.data()};
        for (auto& argument : copies) {
            argv.push_back(argument.data());
        }
        argv.push_back(nullptr);
        ::execv(program.c_str(), argv.data());
        ::_exit(127);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ProgramOutcome outcome;
    outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    outcome.out = TakeFile(outPath);
    outcome.err = TakeFile(errPath);
    return outcome;
}

#endif

} // namespace kt::testing

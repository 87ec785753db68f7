// The command line: reads the files (or standard input) in blocks, hands each block to the
// stream translation and writes what comes back, so that memory stays bounded for any input.
// Failures are reported as GNU programs do: "morse-translator-cli: FILE: reason" on standard
// error, the other files still translated, and an exit status that never says success after a
// failed write. A reader that goes away ends the program quietly, as it ends any filter.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <fcntl.h>

#if defined(_WIN32)
#include <io.h>
#include <windows.h>
#else
#include <unistd.h>
#include <csignal>
#endif

#include "cli/messages.h"
#include "cli/options.h"
#include "cli/stream_translation.h"
#include "cli/usage.h"

namespace {

#if defined(_WIN32)
using ByteCount = int;

// Windows hands a program its arguments as UTF-16; they are taken as UTF-8 here, which keeps
// every character whatever the system's code page.
std::string utf8FromWide(const wchar_t* wide) {
    const int length = WideCharToMultiByte(CP_UTF8, 0, wide, -1, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(length > 0 ? length : 1), '\0');
    (void)WideCharToMultiByte(CP_UTF8, 0, wide, -1, utf8.data(), length, nullptr, nullptr);
    utf8.resize(utf8.size() - 1);
    return utf8;
}

std::wstring wideFromUtf8(const std::string& utf8) {
    const int length = MultiByteToWideChar(CP_UTF8, 0, utf8.c_str(), -1, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length > 0 ? length : 1), L'\0');
    (void)MultiByteToWideChar(CP_UTF8, 0, utf8.c_str(), -1, wide.data(), length);
    wide.resize(wide.size() - 1);
    return wide;
}

int openForReading(const std::string& path) {
    return _wopen(wideFromUtf8(path).c_str(), _O_RDONLY | _O_BINARY);
}
ByteCount readSome(int file, char* bytes, std::size_t count) {
    return _read(file, bytes, static_cast<unsigned>(count));
}
// Straight to WriteFile: the C library turns ERROR_NO_DATA into EINVAL (Windows') or a pipe's
// last partial write into a failure without the system's error (Wine's), and so hides that the
// reader has gone, which each system says in its own way.
ByteCount writeSome(int file, const char* bytes, std::size_t count) {
    DWORD written = 0;
    if (WriteFile(reinterpret_cast<HANDLE>(_get_osfhandle(file)), bytes, static_cast<DWORD>(count),
                  &written, nullptr) == 0) {
        switch (GetLastError()) {
            case ERROR_NO_DATA:
            case ERROR_BROKEN_PIPE:
            case ERROR_PIPE_NOT_CONNECTED:  // Wine's answer
                errno = EPIPE;
                break;
            case ERROR_DISK_FULL:
            case ERROR_HANDLE_DISK_FULL:
                errno = ENOSPC;
                break;
            case ERROR_INVALID_HANDLE:
                errno = EBADF;
                break;
            default:
                errno = EIO;
                break;
        }
        return -1;
    }
    return static_cast<ByteCount>(written);
}
int closeFile(int file) {
    return _close(file);
}
bool readerHasGone(int error) {
    return error == EPIPE;
}
#else
using ByteCount = ssize_t;
int openForReading(const std::string& path) {
    return open(path.c_str(), O_RDONLY);
}
ByteCount readSome(int file, char* bytes, std::size_t count) {
    return read(file, bytes, count);
}
ByteCount writeSome(int file, const char* bytes, std::size_t count) {
    return write(file, bytes, count);
}
int closeFile(int file) {
    return close(file);
}
// SIGPIPE ends the program before a write can see its reader gone; EPIPE comes only where the
// signal is blocked, and is then reported like any other failure.
bool readerHasGone(int /*error*/) {
    return false;
}
#endif

// The status of a program ended by SIGPIPE, as a shell reports it, given by the Windows program
// too when its reader has gone, so that scripts see the same on both.
constexpr int readerGoneStatus = 128 + 13;

constexpr int standardInput = 0;
constexpr int standardOutput = 1;
constexpr int standardError = 2;

// Writes all of `bytes`; false with errno set when the system refuses some of them.
bool writeAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        // Windows takes at most INT_MAX bytes at once; 1 GiB steps suit both.
        const std::size_t step = std::min<std::size_t>(bytes.size(), std::size_t{1} << 30);
        const ByteCount written = writeSome(file, bytes.data(), step);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

void report(std::string_view message) {
    std::string line(cli::programName);
    line += ": ";
    line += message;
    line += '\n';
    (void)writeAll(standardError, line);
}

// Standard output, which stops taking bytes at the first failure and remembers it.
class OutputSink final : public cli::ByteSink {
public:
    void write(std::string_view bytes) override {
        if (failure_ == 0 && !writeAll(standardOutput, bytes)) {
            fail(errno != 0 ? errno : EIO);
        }
    }
    // Closing can report a failure of a write that the system had accepted.
    void close() {
        if (closeFile(standardOutput) != 0 && failure_ == 0 && errno != EBADF) {
            fail(errno);
        }
    }
    [[nodiscard]] int failure() const noexcept { return failure_; }
    [[nodiscard]] bool readerGone() const noexcept { return readerGone_; }

private:
    void fail(int error) {
        failure_ = error;
        readerGone_ = readerHasGone(error);
    }

    int failure_ = 0;
    bool readerGone_ = false;
};

// Ends the output: the status of a failed write, which is reported unless the reader has gone,
// or none.
std::optional<int> closeOutput(OutputSink& out) {
    out.close();
    if (out.failure() == 0) {
        return std::nullopt;
    }
    if (out.readerGone()) {
        return readerGoneStatus;
    }
    report(std::string("write error: ") + std::strerror(out.failure()));
    return EXIT_FAILURE;
}

// The encoding of the terminal: of messages, of the arguments on Linux, and of the text unless
// --encoding says.
[[nodiscard]] encoding::InputEncoding terminalEncoding() {
    if (const auto ofLocale =
            cli::encodingOfLocale([](const char* name) { return std::getenv(name); })) {
        return *ofLocale;
    }
#if defined(_WIN32)
    // Windows sets no locale variables; its own code page says what its programs write.
    return GetACP() == 936 ? encoding::InputEncoding::codePage936 : encoding::InputEncoding::utf8;
#else
    return encoding::InputEncoding::utf8;
#endif
}

int printAndExit(std::string_view text) {
    OutputSink out;
    out.write(text);
    return closeOutput(out).value_or(EXIT_SUCCESS);
}

// Translates one file into `out`; false when it could not be read to its end.
bool translateFile(const std::string& name, cli::StreamTranslation& translation,
                   std::vector<char>& block, OutputSink& out) {
    const bool isStandardInput = name == "-";
    const int file = isStandardInput ? standardInput : openForReading(name);
    if (file < 0) {
        report(name + ": " + std::strerror(errno));
        return false;
    }
    bool complete = true;
    while (out.failure() == 0) {
        const ByteCount count = readSome(file, block.data(), block.size());
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count < 0) {
            report((isStandardInput ? std::string("-") : name) + ": " + std::strerror(errno));
            complete = false;
            break;
        }
        if (count == 0) {
            break;
        }
        translation.translate(std::string_view(block.data(), static_cast<std::size_t>(count)), out);
    }
    if (!isStandardInput) {
        (void)closeFile(file);
    }
    return complete;
}

}  // namespace

namespace {

int run(const std::vector<std::string>& argumentTexts) {
    const std::vector<std::string_view> arguments(argumentTexts.begin(), argumentTexts.end());
    const cli::ParsedArguments parsed = cli::parseArguments(arguments);
    switch (parsed.request) {
        case cli::Request::usageError: {
            std::string text;
            if (!parsed.error.empty()) {
                text = std::string(cli::programName) + ": " + parsed.error + "\n";
            }
            text += cli::usageLine;
            text += "Try 'morse-translator-cli --help' for more information.\n";
            (void)writeAll(standardError, text);
            return 2;
        }
        case cli::Request::help:
            return printAndExit(std::string(cli::usageLine) + std::string(cli::helpText));
        case cli::Request::version:
            return printAndExit(std::string(cli::programName) + " " MORSE_VERSION "\n");
        case cli::Request::translate:
            break;
    }

    const cli::Options& options = parsed.options;
    const encoding::InputEncoding messageEncoding = terminalEncoding();
    const encoding::InputEncoding textEncoding = options.textEncoding.value_or(messageEncoding);
#if defined(_WIN32)
    // Windows' arguments, UTF-16, arrive here as UTF-8 (see utf8FromWide).
    constexpr encoding::InputEncoding argumentEncoding = encoding::InputEncoding::utf8;
#else
    const encoding::InputEncoding argumentEncoding = messageEncoding;
#endif
    if (!options.quiet) {
        for (const std::string& warning :
             cli::argumentWarnings(options, argumentEncoding, messageEncoding)) {
            report(warning);
        }
    }
    cli::StreamTranslation translation(
        cli::translationSettings(options, argumentEncoding, textEncoding));
    std::vector<char> block(translation.blockSize());
    OutputSink out;
    bool everyFileRead = true;
    const std::vector<std::string> standardInputOnly{"-"};
    for (const std::string& name : options.files.empty() ? standardInputOnly : options.files) {
        everyFileRead = translateFile(name, translation, block, out) && everyFileRead;
        if (out.failure() != 0) {
            break;
        }
    }
    if (out.failure() == 0) {
        translation.finish(out);
    }
    if (const std::optional<int> failed = closeOutput(out)) {
        return *failed;
    }
    if (!options.quiet) {
        if (const std::uint64_t invalid = translation.invalidBytes(); invalid > 0) {
            report(cli::invalidBytesWarning(invalid, textEncoding, messageEncoding));
        }
        if (const std::uint64_t leftOut = translation.piecesLeftOut(); leftOut > 0) {
            report(cli::piecesLeftOutWarning(leftOut));
        }
    }
    return everyFileRead ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

#if defined(_WIN32)
int wmain(int argc, wchar_t** argv) {
    // Bytes pass as they are: no CR LF translation, no end at a 1A byte.
    (void)_setmode(standardInput, _O_BINARY);
    (void)_setmode(standardOutput, _O_BINARY);
    std::vector<std::string> arguments;
    for (int index = 1; index < argc; ++index) {
        arguments.push_back(utf8FromWide(argv[index]));
    }
    return run(arguments);
}
#else
int main(int argc, char** argv) {
    // A reader that goes away ends the program, silently, with the status that says so; a
    // parent that ignored the signal would otherwise turn it into a reported failure.
    (void)std::signal(SIGPIPE, SIG_DFL);
    return run(std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc));
}
#endif

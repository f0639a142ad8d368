/*
 * Runs one invocation. RunConvert answers usage errors, --help and --version at once, then opens
 * the link charsets. For "auto" it also opens a converter from UTF-8. It then hands every input to
 * one ConvertSession: either each ADDRESS argument or each line that a LineReader takes from
 * inputFd. Inputs stop being fed once the session holds a write error. The final Flush decides
 * between a write-error message and the status from allConverted.
 */
#include "cli/run.h"

#include <cerrno>
#include <cstring>
#include <string_view>
#include <variant>

#include "cli/charset.h"
#include "cli/line_reader.h"
#include "cli/options.h"
#include "cli/session.h"

namespace korimbo {
namespace {

// The exit statuses that --help documents.
constexpr int kConverted = 0;
constexpr int kNotConverted = 1;
constexpr int kUsageError = 2;

int UsageError(std::FILE *err, std::string_view problem)
{
    std::fprintf(err, "korimbo-convert: %.*s\nTry 'korimbo-convert --help'.\n", static_cast<int>(problem.size()),
                 problem.data());
    return kUsageError;
}

// Writes the text of --help or --version and flushes it; false, after a message, when it could not
// be written whole. A text longer than the stream's buffer fails in the write itself.
bool WriteWhole(std::string_view text, std::FILE *out, std::FILE *err)
{
    // errno is cleared first so that a short write which sets no errno is told apart; it is then
    // reported as EIO.
    errno = 0;
    const bool written = std::fwrite(text.data(), 1, text.size(), out) == text.size();
    int error = written ? 0 : errno;
    const bool flushed = std::fflush(out) == 0;
    if (error == 0 && !flushed)
        error = errno;
    // ferror also catches an error the stream recorded earlier, even when both calls here reported
    // success.
    if (written && flushed && !std::ferror(out))
        return true;
    std::fprintf(err, "korimbo-convert: error writing standard output: %s\n", std::strerror(error != 0 ? error : EIO));
    return false;
}

void ConvertStandardInput(ConvertSession &session, int inputFd)
{
    LineReader reader(inputFd);
    // Whoever feeds the input line by line sees each answer before the program waits again.
    reader.SetBeforeRead([&session] { session.Flush(); });
    std::string_view line;
    // Once the output has failed, converting more would only be lost.
    for (unsigned long long number = 1; session.writeError() == 0; ++number) {
        const InputName where{"line", number};
        switch (reader.Next(line)) {
        case LineReader::Status::Line:
            session.Convert(line, where);
            break;
        case LineReader::Status::TooLong:
            // The number in the message matches the reader's default maxLength, 0x7fffffff, which
            // is the one used here.
            session.Report(where, "longer than 2147483647 bytes, more than an address can hold");
            break;
        case LineReader::Status::NoMemory:
            session.Report(where, kOutOfMemory);
            break;
        case LineReader::Status::Error:
            // A read error ends the input; the lines converted before it stay printed.
            session.Report("standard input", std::strerror(reader.error()));
            return;
        case LineReader::Status::End:
            return;
        }
    }
}

} // namespace

int RunConvert(std::span<const std::string> args, const std::string &localeEncoding, int inputFd, std::FILE *out,
               std::FILE *err)
{
    const ParsedCommand command = ParseCommand(args);
    switch (command.action) {
    case ParsedCommand::Action::UsageError:
        return UsageError(err, command.error);
    case ParsedCommand::Action::Help:
        return WriteWhole(HelpText(), out, err) ? kConverted : kNotConverted;
    case ParsedCommand::Action::Version:
        return WriteWhole(VersionText(), out, err) ? kConverted : kNotConverted;
    case ParsedCommand::Action::Convert:
        break;
    }

    // "auto" is GBK, with a link's real address shown as UTF-8 where it reads so.
    const bool autoCharset = IsAutoCharset(command.options.charset);
    // Either the converters or one sentence naming the problem; a problem is a usage error with
    // status 2.
    std::variant<LinkCharsets, std::string> opened =
        OpenLinkCharsets(localeEncoding, autoCharset ? "GBK" : command.options.charset);
    if (const std::string *problem = std::get_if<std::string>(&opened))
        return UsageError(err, *problem);
    LinkCharsets &charsets = std::get<LinkCharsets>(opened);
    if (autoCharset) {
        // Under "auto", a real address read as UTF-8 must then be turned into the locale's
        // encoding, so a missing converter for that is a usage error too.
        std::optional<CharsetConverter> fromUtf8 = CharsetConverter::Open("UTF-8", localeEncoding);
        if (!fromUtf8)
            return UsageError(err, "no conversion from UTF-8 to " + localeEncoding + " for --charset=auto");
        charsets.fromUtf8.emplace(std::move(*fromUtf8));
    }

    ConvertSession session(command.options, charsets, out, err);
    const std::vector<std::string> &addresses = command.options.addresses;
    if (addresses.empty()) {
        ConvertStandardInput(session, inputFd);
    } else {
        // Arguments are numbered from 1 in messages.
        for (std::size_t i = 0; i < addresses.size() && session.writeError() == 0; ++i)
            session.Convert(addresses[i], InputName{"argument", i + 1});
    }
    // A failed final flush gives status 1 with a message, even when every input was converted.
    if (!session.Flush()) {
        std::fprintf(err, "korimbo-convert: error writing standard output: %s\n", std::strerror(session.writeError()));
        return kNotConverted;
    }
    return session.allConverted() ? kConverted : kNotConverted;
}

} // namespace korimbo

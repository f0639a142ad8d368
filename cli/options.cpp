/*
 * Turns the program's arguments into a ParsedCommand. ParseCommand walks the arguments once.
 * Anything that is not an option goes to the address list, and each option's value goes through
 * ApplyValue, which checks it and stores it in ConvertOptions. The first problem stops the walk
 * and comes back as a UsageError command holding one sentence. --help and --version also stop the
 * walk, so arguments after them are never looked at. HelpText and VersionText hand out the fixed
 * texts those two print, and IsAutoCharset tells whether the stored charset asks for the automatic
 * reading.
 */
#include "cli/options.h"

#include <utility>

#include "korimbo_config.h"

namespace korimbo {
namespace {

// A raw string: its backslashes and quotes are printed as they stand, and it ends with the line
// end just before the closing delimiter, so --help needs to add none.
constexpr std::string_view kHelp = R"(Usage: korimbo-convert [OPTION]... [ADDRESS]...
Convert download addresses between the plain ("real") address and the
thunder://, Flashget:// and qqdl:// link forms.

Each ADDRESS is converted in turn; with none, each line of standard input is.
A line ends at LF, and a CR just before the LF belongs to the line end.
Nothing else is trimmed, and an empty line is an input too.

Options:
  --to=FORM         print only FORM: real, thunder, flashget or qqdl;
                      all (the default) prints the four forms
  --format=FORMAT   text (the default) or json
  --charset=NAME    code page of the bytes inside links: auto (the
                      default), GBK, latin1, utf-8, or another name the
                      system knows (iconv's names; on Windows
                      ISO-8859-N, and cpNNN or windows-NNN for code page
                      NNN); latin1 carries every byte unchanged (byte
                      0xNN is U+00NN); utf-8 serves links of UTF-8;
                      stateful encodings (ISO-2022-*, HZ, UTF-7) are
                      refused
  --from-browser    repair each ADDRESS as browsers and web pages hand
                      links over before converting it (see below)
  --help            display this help and exit
  --version         output version information and exit
  --                treat every later argument as an ADDRESS

An option's value may follow it as the next argument or after '='.

Text output: with one FORM, one line per input holding that form, so that
the output pipes line for line.  With all, a block of four lines per input,
  real: ADDRESS
  thunder: LINK
  flashget: LINK
  qqdl: LINK
with an empty line between blocks.  A result holding a line break (LF or CR)
cannot be shown on its line, and one holding another control character (such
as ESC, BEL or DEL, or a C1 control U+0080-U+009F when the output is UTF-8)
would act on the terminal: neither is printed, and each is reported as an
error (json shows them).

JSON output: one object per input on a line of its own, always with all six
keys in this order, whatever --to says (shown here on two lines):
  {"input": ..., "ok": true|false, "real": ..., "thunder": ...,
   "flashget": ..., "qqdl": ...}
Strings escape '"', '\' and control characters (as \u00XX); other characters
are written as they are.

"ok" is false when the input was empty or not recognised (a link prefix
occurs in it but does not begin it); every form is then "转换失败".
Such an input is still printed, noted on standard error, and makes the exit
status 1.

--charset=auto builds links from GBK and reads the bytes inside them as GBK,
but shows the real address of a link as UTF-8 when its bytes are valid UTF-8
holding a character of three bytes (every CJK character is one) or an emoji,
and no character that text never holds (C1 controls, private use,
noncharacters).  Sites whose pages are UTF-8 wrap UTF-8 addresses; GBK names
are hardly ever such UTF-8.  --charset=GBK reads every link as GBK.

--from-browser repairs what browsers, the Windows shell and web pages do to
links: a prefix in any letter case (flashget://) becomes thunder://,
Flashget:// or qqdl://; in the Base64 text (for FlashGet, up to the first
'&') the escapes %2B, %2F, %3D and %20 become '+', '/', '=' and ' '; and a
final '/' that would stand alone in the last group of four Base64
characters, or that follows a FlashGet link's suffix, is dropped.  Other
text is left as it is.  The repaired text is the input that is converted
and printed.

Text is read and written in the locale's encoding (in the C or POSIX locale,
which names plain ASCII, UTF-8 is used) and converted to and from NAME
around each conversion.  On Windows the locale's encoding is UTF-8: the
arguments are read as Unicode, and standard input and output are UTF-8
bytes with line ends passed unchanged.

An input that cannot be converted prints nothing on standard output: one
that cannot be represented in NAME, holds a zero byte, is not valid in the
locale's encoding or is too long, and one whose result cannot be shown in
the locale's encoding (such as a damaged link's address that is not valid
NAME).  A message on standard error names it as "argument N" (the Nth
ADDRESS) or "line N" of standard input; the other inputs are still
converted.  Output is flushed whenever the program waits for input.

Exit status:
  0  every input was converted and recognised
  1  some input could not be converted, was empty or was not recognised,
     or reading or writing failed
  2  usage error: unknown option, missing or bad value, unusable charset
)";

// Only action and error are set; the options stay at their defaults, so callers must check action
// before using them.
ParsedCommand UsageError(std::string message)
{
    ParsedCommand command;
    command.action = ParsedCommand::Action::UsageError;
    command.error = std::move(message);
    return command;
}

// Stores an option's value; returns the error, empty when the value is good.
std::string ApplyValue(ConvertOptions &options, std::string_view name, const std::string &value)
{
    // The value must equal a kind's name exactly, letter case included; the names are gathered
    // while matching so that the error can list them all.
    if (name == "--to") {
        std::string names;
        for (const OutputKind kind : kAllKinds) {
            if (Traits(kind).name == value) {
                options.only = kind;
                return {};
            }
            names.append(Traits(kind).name).append(", ");
        }
        // "all" is tried only after no kind's name matched, and it clears the choice so that all
        // four forms are printed.
        if (value == "all") {
            options.only = std::nullopt;
            return {};
        }
        // Drops the ", " after the last name, so the list reads "a, b, c". This relies on
        // kAllKinds having at least one kind.
        names.resize(names.size() - 2);
        return "invalid value '" + value + "' for --to (use " + names + " or all)";
    }
    if (name == "--format") {
        // Exact, case-sensitive match: "JSON" is refused.
        if (value == "text" || value == "json") {
            options.format = value == "text" ? OutputFormat::Text : OutputFormat::Json;
            return {};
        }
        return "invalid value '" + value + "' for --format (use text or json)";
    }
    // --charset. iconv would read a "//" suffix as a request to drop or approximate characters,
    // which would lose text silently.
    if (value.empty() || value.find('/') != std::string::npos)
        return "invalid charset name '" + value + "'";
    // Any other non-empty name is stored here without a check, "auto" in whatever letter case it
    // came. Whether the system knows the name shows only when the converters are opened.
    options.charset = value;
    return {};
}

} // namespace

ParsedCommand ParseCommand(std::span<const std::string> args)
{
    // Starts as Action::Convert with default options; each option overwrites the field it sets, so
    // a repeated option keeps its last value.
    ParsedCommand command;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string &arg = args[i];
        // An argument shorter than two bytes or not starting with '-' is an address. So "-" and ""
        // are addresses, and after "--" every argument is one.
        if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
            command.options.addresses.push_back(arg);
            continue;
        }
        if (arg == "--") {
            optionsEnded = true;
            continue;
        }
        // A single dash followed by anything, such as "-h", is refused: there are no short
        // options.
        if (arg[1] != '-')
            return UsageError("unrecognized option '" + arg + "'");
        // The name is everything before the first '='. For "--to=a=b" the name is "--to" and the
        // value is "a=b".
        const std::size_t equals = arg.find('=');
        const std::string_view name = std::string_view(arg).substr(0, equals);
        const bool hasValue = equals != std::string::npos;
        // These three take no value. One attached with '=' is an error, and a following argument
        // is never taken as their value.
        if (name == "--help" || name == "--version" || name == "--from-browser") {
            if (hasValue)
                return UsageError("option '" + std::string(name) + "' doesn't allow an argument");
            if (name == "--from-browser") {
                command.options.fromBrowser = true;
                continue;
            }
            // Returning here ignores the rest. "--help --bogus" prints the help, while "--bogus
            // --help" is a usage error.
            command.action = name == "--help" ? ParsedCommand::Action::Help : ParsedCommand::Action::Version;
            return command;
        }
        if (name != "--to" && name != "--format" && name != "--charset")
            return UsageError("unrecognized option '" + arg + "'");
        // The value comes from after '=' or else from the whole next argument, even one starting
        // with '-'. For example, "--charset --to" stores the charset "--to". "--to=" gives an
        // empty value, which ApplyValue refuses.
        std::string value;
        if (hasValue) {
            value = arg.substr(equals + 1);
        } else if (i + 1 < args.size()) {
            value = args[++i];
        } else {
            return UsageError("option '" + std::string(name) + "' requires an argument");
        }
        // The first bad value ends parsing; later arguments are not checked.
        if (std::string error = ApplyValue(command.options, name, value); !error.empty())
            return UsageError(std::move(error));
    }
    return command;
}

std::string_view HelpText()
{
    return kHelp;
}

std::string VersionText()
{
    return "korimbo-convert (Korimbo) " KORIMBO_VERSION "\n";
}

bool IsAutoCharset(std::string_view name)
{
    // Setting bit 0x20 maps 'A'-'Z' onto 'a'-'z'. For the four letters of "auto", only the two
    // cases of each letter land on it, so "AUTO" and "Auto" match and no other bytes do.
    static constexpr std::string_view kAuto = "auto";
    if (name.size() != kAuto.size())
        return false;
    for (std::size_t i = 0; i < name.size(); ++i)
        if ((name[i] | 0x20) != kAuto[i])
            return false;
    return true;
}

} // namespace korimbo

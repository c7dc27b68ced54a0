// Command lines described by one table. Each row gives an option's name, the name of its argument,
// its help text and the reader of its argument; the parsing, the checks, their messages and the
// usage text all come from the rows, so an option is written once. A range is any value with `min`
// and `max` (the program's CKRange), so the bounds and the messages come from the definition of the
// limit itself.
#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// How an option's argument is read. `read` takes the text into the options and is false when it
// refuses it; `expects` follows the option's name in the message that refuses it ("takes a number from
// 1 to 9"); `values` says the same in the usage text ("1 to 9"); `show` writes the current value, for
// the default in the usage text (empty: no default to show).
template <typename Options> struct OptionReader {
    std::function<bool(const std::string&, Options&)> read;
    std::string expects;
    std::string values;
    std::function<std::string(const Options&)> show;
};

template <typename Options> struct OptionRow {
    std::string name;     // "--mass"
    std::string argument; // "M"; empty for a flag, whose reader gets an empty text
    std::string help;     // what it does; the values and the default are added to it
    OptionReader<Options> reader;
    std::string shortName = {}; // another name for it, such as "-h"
};

// Where an option's argument stands: the next argument ("--size 64x48") or after "=" ("--show=normal").
enum class OptionForm { NextArgument, AfterEquals };

// A decimal number as the files read numbers: sign, digits, point and exponent, no locale, no "inf".
bool ReadDecimal(const std::string& text, double& value);
// A whole unsigned decimal number, digits only.
bool ReadUnsigned(const std::string& text, std::uint64_t& value);
// A number written as briefly as it reads back, in fixed notation (0.00001, 9999999.99999, 512).
std::string NumberText(double value);
// One entry of a usage text: "  --name ARG  help (values, default D)", the help wrapped onto
// following lines at the width of a terminal.
std::string UsageEntry(const std::string& names, const std::string& help, const std::string& values,
                       const std::string& defaultText);

namespace option_detail {

template <typename T> std::string Show(const T& value) {
    if constexpr (std::same_as<T, std::string>)
        return value;
    else if constexpr (std::same_as<T, bool>)
        return {};
    else
        return NumberText(double(value));
}

template <typename T> std::string Show(const std::optional<T>& value) {
    return value ? Show(*value) : std::string();
}

template <typename T> struct Plain { using type = T; };
template <typename T> struct Plain<std::optional<T>> { using type = T; };

} // namespace option_detail

// A decimal number within range into a double or an optional double.
template <typename Options, typename Member, typename Range>
OptionReader<Options> NumberOption(Member Options::*member, const Range& range) {
    const double low = range.min;
    const double high = range.max;
    const std::string values = NumberText(low) + " to " + NumberText(high);
    return {[=](const std::string& text, Options& options) {
                double value = 0;
                if (!ReadDecimal(text, value) || !(low <= value && value <= high))
                    return false;
                options.*member = value;
                return true;
            },
            "takes a number from " + values, values,
            [=](const Options& options) { return option_detail::Show(options.*member); }};
}

// A whole number within range into an unsigned integer or an optional one.
template <typename Options, typename Member, typename Range>
OptionReader<Options> CountOption(Member Options::*member, const Range& range) {
    using Value = typename option_detail::Plain<Member>::type;
    const std::uint64_t low = range.min;
    const std::uint64_t high = range.max;
    const std::string values = std::to_string(low) + " to " + std::to_string(high);
    return {[=](const std::string& text, Options& options) {
                std::uint64_t value = 0;
                if (!ReadUnsigned(text, value) || value < low || value > high)
                    return false;
                options.*member = Value(value);
                return true;
            },
            "takes a whole number from " + values, values,
            [=](const Options& options) { return option_detail::Show(options.*member); }};
}

// A flag that sets a member to a value.
template <typename Options, typename Member, typename Value>
OptionReader<Options> FlagOption(Member Options::*member, Value value) {
    return {[=](const std::string&, Options& options) {
                options.*member = value;
                return true;
            },
            {},
            {},
            {}};
}

// Parses args against the rows into options. Arguments that are not options go to `positional`, and
// so does everything after "--". Returns the reason of the first usage error, empty when none.
template <typename Options>
std::string ParseOptionTable(const std::vector<OptionRow<Options>>& rows, OptionForm form,
                             const std::vector<std::string>& args, Options& options,
                             const std::function<std::string(const std::string&, Options&)>& positional) {
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
            if (std::string reason = positional(arg, options); !reason.empty())
                return reason;
            continue;
        }
        if (arg == "--") {
            optionsEnded = true;
            continue;
        }
        const std::size_t equals = form == OptionForm::AfterEquals ? arg.find('=') : std::string::npos;
        const std::string name = arg.substr(0, equals);
        const OptionRow<Options>* row = nullptr;
        for (const OptionRow<Options>& candidate : rows)
            if (candidate.name == name || (!candidate.shortName.empty() && candidate.shortName == name))
                row = &candidate;
        if (!row)
            return "unknown option " + name;
        std::string value;
        if (row->argument.empty()) {
            if (equals != std::string::npos)
                return row->name + " takes no value";
        } else if (form == OptionForm::AfterEquals) {
            if (equals == std::string::npos)
                return row->name + " " + row->reader.expects;
            value = arg.substr(equals + 1);
        } else {
            if (i + 1 == args.size())
                return row->name + " " + row->reader.expects;
            value = args[++i];
        }
        if (!row->reader.read(value, options))
            return row->name + " " + row->reader.expects + ": " + value;
    }
    return {};
}

// The usage entries of the rows, one after another, with the defaults of `defaults`.
template <typename Options>
std::string OptionUsage(const std::vector<OptionRow<Options>>& rows, OptionForm form,
                        const Options& defaults) {
    std::string text;
    for (const OptionRow<Options>& row : rows) {
        std::string names = row.shortName.empty() ? row.name : row.shortName + ", " + row.name;
        if (!row.argument.empty())
            names += (form == OptionForm::AfterEquals ? "=" : " ") + row.argument;
        text +=
            UsageEntry(names, row.help, row.reader.values, row.reader.show ? row.reader.show(defaults) : "");
    }
    return text;
}

// The settings tree in memory and its text form (described in registry_tree.h).
#include "platform/qt/registry_tree.h"

#include "platform/qt/registry.h"

#include <QStringDecoder>

namespace {

// Begins every section name in the text; ReadSection matches it without regard to case.
const QString kRootName = QStringLiteral("HKEY_CURRENT_USER");

// Every line starts with ';', so FromText skips it. ToText puts it first, and its bytes count
// towards kMaxTextSize.
const char kHeader[] = "; Kovi settings: the per-user registry of the Kovi program (HKEY_CURRENT_USER).\n"
                       "; \"name\"=\"text\" is a string, \"name\"=dword:0000000a a 32-bit number, "
                       "\"name\"=hex:00,f0 bytes.\n"
                       "; Kovi rewrites this file when it saves a setting; comments are not kept.\n";

// For value names; key paths are compared through Folded instead.
bool SameName(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Reads a quoted text starting at line[pos] == '"'; pos ends after the closing quote.
std::optional<QString> ReadQuoted(const QString& line, qsizetype& pos) {
    QString text;
    // The first step passes the opening quote. Running off the end of the line means the closing
    // quote is missing, and the text is refused.
    for (++pos; pos < line.size(); ++pos) {
        const QChar c = line[pos];
        if (c == u'"') {
            ++pos;
            return text;
        }
        if (c == u'\\' && pos + 1 < line.size() && (line[pos + 1] == u'\\' || line[pos + 1] == u'"'))
            ++pos;
        text += line[pos];
    }
    return std::nullopt;
}

QString Quoted(const QString& text) {
    QString escaped = text;
    // Backslashes must be doubled first. In the other order a"b would become a\\"b, which
    // ReadQuoted would end after a\.
    escaped.replace(u'\\', QStringLiteral("\\\\")).replace(u'"', QStringLiteral("\\\""));
    return u'"' + escaped + u'"';
}

// The length limit keeps the later toUInt in range: 8 digits fill 32 bits, 2 digits one byte. An
// empty text is no number.
bool IsHexDigits(QStringView text, qsizetype maxLength) {
    if (text.isEmpty() || text.size() > maxLength)
        return false;
    for (QChar c : text)
        if (!((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F')))
            return false;
    return true;
}

std::optional<QByteArray> ReadHexBytes(QStringView list) {
    QByteArray bytes;
    // A blank list is a value of no bytes, which HexBytes writes as nothing after the colon.
    // Further down, an empty item, as a trailing comma leaves, is an error.
    if (list.trimmed().isEmpty())
        return bytes;
    for (QStringView item : list.split(u',')) {
        item = item.trimmed();
        if (!IsHexDigits(item, 2))
            return std::nullopt;
        bytes += char(item.toUInt(nullptr, 16));
    }
    return bytes;
}

QString HexBytes(const QByteArray& bytes) {
    return QString::fromLatin1(bytes.toHex(','));
}

// Lowest byte first whatever the machine's own order: 0x0000000a gives 0a 00 00 00.
QByteArray DwordBytes(DWORD value) {
    QByteArray bytes(4, '\0');
    for (int i = 0; i < 4; ++i)
        bytes[i] = char((value >> (8 * i)) & 0xFF);
    return bytes;
}

// The inverse of DwordBytes, taking the highest byte first. It needs four bytes, which DataText
// checks before calling.
DWORD DwordOf(const QByteArray& bytes) {
    DWORD value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | uchar(bytes[i]);
    return value;
}

// The data after '=': a quoted text, dword:, hex: or hex(N):.
std::optional<RegistryValue> ReadData(const QString& line, qsizetype pos) {
    const QStringView rest = QStringView(line).mid(pos).trimmed();
    RegistryValue value;
    if (rest.startsWith(u'"')) {
        qsizetype at = pos;
        // `rest` is trimmed but `at` counts in the whole line, so blanks before the quote are
        // passed here. The loop ends because `rest` is known to start with a quote.
        while (line[at] != u'"')
            ++at;
        const auto text = ReadQuoted(line, at);
        // Only blanks may follow the closing quote.
        if (!text || !QStringView(line).mid(at).trimmed().isEmpty())
            return std::nullopt;
        value.type = REG_SZ;
        // The terminating NUL is part of the data and of its size: "ab" is stored as 3 bytes.
        // DataText takes it off again.
        value.data = text->toUtf8() + '\0';
        return value;
    }
    if (rest.startsWith(u"dword:", Qt::CaseInsensitive)) {
        const QStringView digits = rest.mid(6).trimmed();
        if (!IsHexDigits(digits, 8))
            return std::nullopt;
        value.type = REG_DWORD;
        value.data = DwordBytes(DWORD(digits.toUInt(nullptr, 16)));
        return value;
    }
    QStringView list;
    if (rest.startsWith(u"hex:", Qt::CaseInsensitive)) {
        value.type = REG_BINARY;
        list = rest.mid(4);
    } else if (rest.startsWith(u"hex(", Qt::CaseInsensitive)) {
        // In hex(7):00,f0 the "):" is at 5, so the digits from 4 to there give type 7 and the list
        // starts at 7. The type is itself hexadecimal: hex(10): means type 16.
        const qsizetype close = rest.indexOf(u"):");
        if (close < 0 || !IsHexDigits(rest.mid(4, close - 4), 8))
            return std::nullopt;
        value.type = DWORD(rest.mid(4, close - 4).toUInt(nullptr, 16));
        list = rest.mid(close + 2);
    } else {
        return std::nullopt;
    }
    const auto bytes = ReadHexBytes(list);
    if (!bytes)
        return std::nullopt;
    value.data = *bytes;
    return value;
}

// "name"=data or @=data.
std::optional<RegistryValue> ReadValueLine(const QString& line) {
    qsizetype pos = 0;
    QString name;
    if (line.startsWith(u'@')) {
        // The name stays empty, which is how the unnamed value is kept.
        pos = 1;
    } else {
        const auto quoted = ReadQuoted(line, pos);
        if (!quoted)
            return std::nullopt;
        name = *quoted;
    }
    // Blanks are allowed before '='; ReadData allows them after it.
    while (pos < line.size() && line[pos].isSpace())
        ++pos;
    if (pos >= line.size() || line[pos] != u'=')
        return std::nullopt;
    auto value = ReadData(line, pos + 1);
    if (value)
        value->name = name;
    return value;
}

// [HKEY_CURRENT_USER\A\B] gives the path A, B.
std::optional<RegistryTree::Path> ReadSection(QStringView line) {
    // Drops the brackets; FromText has made sure that both are there.
    const QStringView inside = line.mid(1, line.size() - 2);
    if (!inside.startsWith(kRootName, Qt::CaseInsensitive))
        return std::nullopt;
    const QStringView below = inside.mid(kRootName.size());
    RegistryTree::Path path;
    if (below.isEmpty())
        return path;
    // After the root's name only a backslash or the end may come, so a longer name that merely
    // begins with it is refused.
    if (!below.startsWith(u'\\'))
        return std::nullopt;
    // One backslash stands before each name, so their count is the depth: \A\B has two.
    if (below.count(u'\\') > RegistryTree::kMaxDepth)
        return std::nullopt;
    for (QStringView name : below.mid(1).split(u'\\')) {
        if (name.isEmpty())
            return std::nullopt;
        path += name.toString();
    }
    return path;
}

// Tells whether a string survives being written in quotes: exactly one NUL, at the end, no control
// characters, and valid UTF-8. Anything else is written as bytes, so that it comes back exactly.
bool IsPlainText(const QByteArray& data) {
    if (data.isEmpty() || data.back() != '\0' || data.indexOf('\0') != data.size() - 1)
        return false;
    for (char c : data.first(data.size() - 1))
        if (uchar(c) < 0x20 || uchar(c) == 0x7F)
            return false;
    // Stateless, so that a character cut off at the end is an error rather than the start of more
    // input.
    auto decode = QStringDecoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // Decoding happens on the conversion to QString, so this must come before hasError is asked,
    // though the text itself is not used.
    const QString decoded = decode(data.first(data.size() - 1));
    return !decode.hasError();
}

// Picks the readable form only where ReadData restores the same type and bytes. A REG_SZ holding
// 61 00 62 00 becomes hex(1):61,00,62,00, and a REG_DWORD that is not 4 bytes long becomes hex(4):
// with its bytes.
QString DataText(const RegistryValue& value) {
    if (value.type == REG_SZ && IsPlainText(value.data))
        return Quoted(QString::fromUtf8(value.data.first(value.data.size() - 1)));
    if (value.type == REG_DWORD && value.data.size() == 4)
        return QStringLiteral("dword:%1").arg(DwordOf(value.data), 8, 16, QLatin1Char('0'));
    if (value.type == REG_BINARY)
        return QStringLiteral("hex:") + HexBytes(value.data);
    return QStringLiteral("hex(%1):").arg(value.type, 0, 16) + HexBytes(value.data);
}

} // namespace

// The form under which `keys` is searched: A\B and a\b give the same entry. The spelling for the
// file is kept in Key::path.
QString RegistryTree::Folded(const Path& path) {
    return path.join(u'\\').toCaseFolded();
}

RegistryTree::Key* RegistryTree::Find(const Path& path) {
    const auto it = keys.find(Folded(path));
    return it == keys.end() ? nullptr : &it->second;
}

const RegistryTree::Key* RegistryTree::Find(const Path& path) const {
    const auto it = keys.find(Folded(path));
    return it == keys.end() ? nullptr : &it->second;
}

bool RegistryTree::HasKey(const Path& path) const {
    // The root exists even with no entry in `keys`, as when the settings file is missing.
    return path.isEmpty() || Find(path) != nullptr;
}

bool RegistryTree::CreateKey(const Path& path) {
    bool added = false;
    // Starts at 0 to include the root: for A\B it makes sure of the root, A and A\B in turn. True
    // when at least one was added.
    for (qsizetype n = 0; n <= path.size(); ++n) {
        const Path part = path.first(n);
        if (!Find(part)) {
            keys.emplace(Folded(part), Key{part, {}});
            added = true;
        }
    }
    return added;
}

// The pointer leads into this tree, so it must not outlive the tree or a change to it.
const RegistryValue* RegistryTree::FindValue(const Path& path, const QString& name) const {
    const Key* key = Find(path);
    if (!key)
        return nullptr;
    for (const RegistryValue& value : key->values)
        if (SameName(value.name, name))
            return &value;
    return nullptr;
}

bool RegistryTree::SetValue(const Path& path, const QString& name, DWORD type, const QByteArray& data) {
    // Makes the key and its parents if needed, so the Find after it cannot return null.
    CreateKey(path);
    Key* key = Find(path);
    for (RegistryValue& value : key->values)
        if (SameName(value.name, name)) {
            // Returning false tells the caller that nothing needs saving. A key created just above
            // has no values and cannot get here.
            if (value.type == type && value.data == data)
                return false;
            // The stored name keeps its first spelling, even if this call spells it in another
            // case.
            value.type = type;
            value.data = data;
            return true;
        }
    key->values.push_back(RegistryValue{name, type, data});
    return true;
}

bool RegistryTree::DeleteValue(const Path& path, const QString& name) {
    Key* key = Find(path);
    if (!key)
        return false;
    return std::erase_if(key->values, [&](const RegistryValue& v) { return SameName(v.name, name); }) > 0;
}

// Gives nothing as soon as a line or the whole text passes the limits. FromText applies the same
// limits, so a file that could not be read back is not written.
std::optional<QByteArray> RegistryTree::ToText() const {
    QByteArray text(kHeader);
    const auto addLine = [&text](const QString& line) {
        const QByteArray bytes = line.toUtf8();
        // The line limit counts UTF-8 bytes without the line break; the 1 is the line break in the
        // total.
        if (bytes.size() > kMaxLineLength || text.size() + bytes.size() + 1 > kMaxTextSize)
            return false;
        text += bytes + '\n';
        return true;
    };
    for (const auto& [folded, key] : keys) {
        // A root without values needs no section, as HasKey takes it for granted. Other keys are
        // written even when empty, or they would be gone at the next reading.
        if (key.path.isEmpty() && key.values.empty())
            continue;
        QStringList parts{kRootName};
        parts += key.path;
        if (!addLine({}) || !addLine(u'[' + parts.join(u'\\') + u']'))
            return std::nullopt;
        for (const RegistryValue& value : key.values)
            if (!addLine((value.name.isEmpty() ? QStringLiteral("@") : Quoted(value.name)) + u'=' +
                         DataText(value)))
                return std::nullopt;
    }
    return text;
}

// All or nothing: one bad line refuses the whole text, so that a later rewrite does not quietly
// drop what was not understood.
std::optional<RegistryTree> RegistryTree::FromText(const QByteArray& bytes) {
    if (bytes.size() > kMaxTextSize)
        return std::nullopt;
    // Measures the lines as raw bytes, before decoding, as addLine does.
    for (qsizetype start = 0; start < bytes.size();) {
        qsizetype end = bytes.indexOf('\n', start);
        // The last line may lack its line break.
        if (end < 0)
            end = bytes.size();
        if (end - start > kMaxLineLength)
            return std::nullopt;
        start = end + 1;
    }
    auto decode = QStringDecoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decode(bytes);
    if (decode.hasError())
        return std::nullopt;
    RegistryTree tree;
    // Unset until the first section line; a value before that refuses the text.
    std::optional<Path> section;
    for (QStringView raw : QStringView(text).split(u'\n')) {
        // Trimming also removes the carriage return of a file saved with CRLF line ends.
        const QString line = raw.trimmed().toString();
        if (line.isEmpty() || line.startsWith(u';') || line.startsWith(u'#'))
            continue;
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            section = ReadSection(line);
            if (!section)
                return std::nullopt;
            // Needed for sections without values; it also adds parents that have no section of
            // their own.
            tree.CreateKey(*section);
            continue;
        }
        const auto value = section ? ReadValueLine(line) : std::nullopt;
        if (!value)
            return std::nullopt;
        // A section that appears twice is merged, and of two values with the same name the later
        // one wins.
        tree.SetValue(*section, value->name, value->type, value->data);
    }
    // Implicit parent keys and normalised values make the rewritten form larger than the text.
    if (!tree.ToText())
        return std::nullopt;
    return tree;
}

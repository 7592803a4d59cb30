/*
 * Wraps one SQL statement that is prepared and run in an FbTransaction. setSql() rewrites ":name"
 * parameters into '?' and remembers their names. prepare(), reached lazily through
 * ensurePrepared(), reads the engine's input and output metadata, caches each column's offsets and
 * types, and wraps the input metadata in InputLayout so that the engine's repeated questions are
 * answered from memory. execute() encodes the stored QVariant parameters into the input message,
 * then either opens a cursor and registers with the transaction, or runs the statement and decodes
 * its single output row. fetch() decodes each next row into m_row, which value() and row() read.
 */
#include "FbStatement.h"

#include "FbApi.h"
#include "FbDatabase.h"
#include "model/Error.h"

#include <ibase.h>

#include <QDate>
#include <QDateTime>
#include <QTime>

#include <atomic>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace selvanta::fb {

namespace {

// The character set id treated as raw bytes. Text columns in it become Bytes, and CHAR parameters
// in it are padded with zero bytes rather than blanks.
constexpr unsigned kCharsetOctets = 1;

// The longest encoding of one character in a character set the files use.
int bytesPerCharacter(unsigned charset)
{
    // Used to turn a text column's byte length into its length in characters. Any charset not
    // listed counts as one byte per character.
    switch (charset) {
    case 3: return 3;  // UNICODE_FSS
    case 4: return 4;  // UTF8
    default: return 1;
    }
}

// A function-local static shared by every statement. execute() calls it with the original SQL
// text, before the parameters are encoded.
FbStatement::TraceHook& traceHook()
{
    static FbStatement::TraceHook hook;
    return hook;
}

bool isIdentStart(QChar c) { return c.isLetter() || c == QLatin1Char('_'); }
// '$' may continue a name but not start one, so ":RDB$X" names the parameter RDB$X while ":$x" is
// left as plain text.
bool isIdentChar(QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$'); }

// Turns ":name" parameters into '?' outside literals, quoted names and comments.
void parseParams(const QString& sql, QString& out, QStringList& names)
{
    out.clear();
    names.clear();
    const qsizetype n = sql.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = sql[i];
        // A quoted literal or identifier is copied verbatim through its closing quote, with a
        // doubled quote kept inside. An unterminated one ends with j == n, mid() clamps, and the
        // rest of the text is copied.
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            qsizetype j = i + 1;
            while (j < n) {
                if (sql[j] == c) {
                    if (j + 1 < n && sql[j + 1] == c) { j += 2; continue; }
                    break;
                }
                ++j;
            }
            out += sql.mid(i, j - i + 1);
            i = j;
        } else if (c == QLatin1Char('-') && i + 1 < n && sql[i + 1] == QLatin1Char('-')) {
            // A line comment is copied through its newline. Without a newline it runs to the end
            // of the text.
            qsizetype j = sql.indexOf(QLatin1Char('\n'), i);
            if (j < 0) j = n - 1;
            out += sql.mid(i, j - i + 1);
            i = j;
        } else if (c == QLatin1Char('/') && i + 1 < n && sql[i + 1] == QLatin1Char('*')) {
            qsizetype j = sql.indexOf(QLatin1String("*/"), i + 2);
            j = j < 0 ? n - 1 : j + 1;
            out += sql.mid(i, j - i + 1);
            i = j;
        } else if (c == QLatin1Char(':') && i + 1 < n && sql[i + 1] == QLatin1Char('"')
                   && (i == 0 || !isIdentChar(sql[i - 1]))) {
            // :"NAME" names a parameter after a quoted identifier; "" stands for one quote
            QString name;
            qsizetype j = i + 2;
            while (j < n) {
                if (sql[j] == QLatin1Char('"')) {
                    if (j + 1 < n && sql[j + 1] == QLatin1Char('"')) { name += QLatin1Char('"'); j += 2; continue; }
                    break;
                }
                name += sql[j++];
            }
            names << name;
            out += QLatin1Char('?');
            // i stops on the closing quote, which the loop's ++i then skips, so that quote is not
            // copied to the output.
            i = j;
        } else if (c == QLatin1Char(':') && i + 1 < n && isIdentStart(sql[i + 1])
                   && (i == 0 || !isIdentChar(sql[i - 1]))) {
            // The earlier test on the previous character leaves text such as "x:y" untouched. For
            // "where id = :id2" the name "id2" is recorded and i moves to its last character.
            qsizetype j = i + 1;
            while (j < n && isIdentChar(sql[j])) ++j;
            names << sql.mid(i + 1, j - i - 1);
            out += QLatin1Char('?');
            i = j - 1;
        } else if (c == QLatin1Char('?')) {
            // A plain '?' gets an empty name, so the list keeps one entry per marker in order, and
            // such a marker is reached by its index.
            names << QString();
            out += c;
        } else {
            out += c;
        }
    }
}

// Scaled integers (scale < 0) are reported as Double, matching decode(), which multiplies them by
// 10^scale. Blob sub type 1 is text and is decoded as a string.
FieldType fieldTypeOf(unsigned sqlType, int subType, unsigned charset, int scale)
{
    switch (sqlType) {
    case SQL_TEXT:
    case SQL_VARYING: return charset == kCharsetOctets ? FieldType::Bytes : FieldType::String;
    case SQL_SHORT: return scale < 0 ? FieldType::Double : FieldType::SmallInt;
    case SQL_LONG: return scale < 0 ? FieldType::Double : FieldType::Integer;
    case SQL_INT64: return scale < 0 ? FieldType::Double : FieldType::BigInt;
    case SQL_FLOAT: return FieldType::Float;
    case SQL_DOUBLE:
    case SQL_D_FLOAT: return FieldType::Double;
    case SQL_TYPE_DATE: return FieldType::Date;
    case SQL_TYPE_TIME: return FieldType::Time;
    case SQL_TIMESTAMP: return FieldType::Timestamp;
    case SQL_BLOB: return subType == 1 ? FieldType::TextBlob : FieldType::Blob;
    case SQL_BOOLEAN: return FieldType::Boolean;
    default: return FieldType::Unknown;
    }
}

QDate parseDate(const QVariant& v)
{
    if (v.metaType().id() == QMetaType::QDate) return v.toDate();
    if (v.metaType().id() == QMetaType::QDateTime) return v.toDateTime().date();
    // A string must be an ISO date such as "yyyy-MM-dd" after trimming. QDate and QDateTime values
    // are used directly.
    QDate d = QDate::fromString(v.toString().trimmed(), Qt::ISODate);
    if (!d.isValid()) throw ConvertError(QStringLiteral("\"%1\" is not a valid date").arg(v.toString()));
    return d;
}

QTime parseTime(const QVariant& v)
{
    if (v.metaType().id() == QMetaType::QTime) return v.toTime();
    if (v.metaType().id() == QMetaType::QDateTime) return v.toDateTime().time();
    const QString s = v.toString().trimmed();
    // "H:m:s" is tried first so that seconds are kept, and "H:m" second, so "9:05" is also
    // accepted with zero seconds.
    QTime t = QTime::fromString(s, QStringLiteral("H:m:s"));
    if (!t.isValid()) t = QTime::fromString(s, QStringLiteral("H:m"));
    if (!t.isValid()) throw ConvertError(QStringLiteral("\"%1\" is not a valid time").arg(s));
    return t;
}

int64_t toInteger(const QVariant& v, int scale)
{
    const int id = v.metaType().id();
    // For scale -2, 12.34 becomes 1234. A double sent to a column with scale 0 is rounded to the
    // nearest integer, so 2.6 becomes 3.
    if (scale < 0 || id == QMetaType::Double || id == QMetaType::Float) {
        double d = v.toDouble();
        if (id == QMetaType::QString) {
            bool ok = false;
            d = v.toString().trimmed().toDouble(&ok);
            if (!ok) throw ConvertError(QStringLiteral("\"%1\" is not a valid number").arg(v.toString()));
        }
        const double n = std::nearbyint(d * std::pow(10.0, -scale));
        // 2^63 itself is refused, because the largest int64 is 2^63 − 1, while -2^63 still fits.
        if (!(n >= -0x1p63 && n < 0x1p63))  // also NaN
            throw RangeError(QStringLiteral("%1 is out of range for an integer parameter").arg(d));
        return static_cast<int64_t>(n);
    }
    if (id == QMetaType::Bool) return v.toBool() ? 1 : 0;
    bool ok = false;
    // Strings are parsed with base 0, so "0x1F" reads as 31. Other types rely on QVariant's own
    // conversion and its ok flag.
    const qlonglong r = id == QMetaType::QString ? v.toString().trimmed().toLongLong(&ok, 0) : v.toLongLong(&ok);
    if (!ok) throw ConvertError(QStringLiteral("\"%1\" is not a valid integer").arg(v.toString()));
    return r;
}

// A value the column cannot hold is an error, never a silent wrap.
template <class T>
T narrowed(int64_t v)
{
    // For example, 40000 bound to a SMALLINT column throws rather than being stored as -25536.
    if (v < std::numeric_limits<T>::min() || v > std::numeric_limits<T>::max())
        throw RangeError(QStringLiteral("%1 is out of range for an integer parameter").arg(v));
    return static_cast<T>(v);
}

double toReal(const QVariant& v)
{
    bool ok = false;
    // Strings are trimmed before parsing. A value that cannot be read throws ConvertError instead
    // of becoming 0.
    const double d = v.metaType().id() == QMetaType::QString ? v.toString().trimmed().toDouble(&ok) : v.toDouble(&ok);
    if (!ok) throw ConvertError(QStringLiteral("\"%1\" is not a valid number").arg(v.toString()));
    return d;
}

// The parameters' layout, answered from our own memory. The engine asks the
// metadata given with every execute for five properties of each parameter;
// the client library's object answers each through layers of status
// handling, about a tenth of what an update of many columns costs. The
// interface's function table is filled directly: the answers need no status.
class InputLayout final : public Firebird::IMessageMetadata {
public:
    // Copies every property of each parameter once, up front. It keeps its own reference to the
    // original only for getBuilder, so the caller may release its reference. refs_ starts at 1 for
    // the creator, and that reference is dropped in free().
    InputLayout(Firebird::ThrowStatusWrapper& st, Firebird::IMessageMetadata* original)
        : Firebird::IMessageMetadata(Firebird::DoNotInherit()), original_(original)
    {
        // Built once, on the first construction. Every instance points at the same table, so each
        // entry reaches the instance's data through self().
        static VTable table = functions();
        cloopVTable = &table;
        original_->addRef();
        messageLength_ = original->getMessageLength(&st);
        const unsigned n = original->getCount(&st);
        fields_.reserve(n);
        for (unsigned i = 0; i < n; ++i) {
            // The names are copied into std::string members, so the c_str() pointers handed out
            // later stay valid for as long as this object lives.
            fields_.push_back({original->getField(&st, i), original->getRelation(&st, i), original->getOwner(&st, i),
                               original->getAlias(&st, i), original->getType(&st, i), original->isNullable(&st, i),
                               original->getSubType(&st, i), original->getLength(&st, i), original->getScale(&st, i),
                               original->getCharSet(&st, i), original->getOffset(&st, i),
                               original->getNullOffset(&st, i)});
        }
    }
    InputLayout(const InputLayout&) = delete;
    InputLayout& operator=(const InputLayout&) = delete;

private:
    struct Field {
        std::string field, relation, owner, alias;
        unsigned type = 0;
        FB_BOOLEAN nullable = 0;
        int subType = 0;
        unsigned length = 0;
        int scale = 0;
        unsigned charSet = 0, offset = 0, nullOffset = 0;
    };

    // Private: the object is deleted only by the release entry, once the count reaches zero.
    ~InputLayout() { original_->release(); }

    static InputLayout* self(Firebird::IVersioned* p) { return static_cast<InputLayout*>(p); }
    // An index out of range gets the client library's error and an empty answer.
    static const Field& at(Firebird::IMessageMetadata* p, Firebird::IStatus* status, unsigned i)
    {
        const std::vector<Field>& fields = self(p)->fields_;
        if (i < fields.size())
            return fields[i];
        // Fills the status with the invalid-index error, carrying the index and the interface
        // name. Nothing is thrown, because every entry in the table is noexcept.
        const ISC_STATUS errors[] = {isc_arg_gds, isc_invalid_index_val, isc_arg_number, static_cast<ISC_STATUS>(i),
                                     isc_arg_string, reinterpret_cast<ISC_STATUS>("IMessageMetadata"), isc_arg_end};
        status->setErrors(errors);
        // A shared empty Field, so an out-of-range index yields zeros and empty strings rather
        // than a dangling reference.
        static const Field none;
        return none;
    }

    static VTable functions()
    {
        using Firebird::IMessageMetadata;
        using Firebird::IStatus;
        VTable t{};
        t.version = IMessageMetadata::VERSION;
        t.addRef = [](Firebird::IReferenceCounted* p) noexcept { ++self(p)->refs_; };
        t.release = [](Firebird::IReferenceCounted* p) noexcept {
            // Returns 1 while references remain. Returns 0 once the object has been deleted.
            if (--self(p)->refs_ != 0)
                return 1;
            delete self(p);
            return 0;
        };
        t.getCount = [](IMessageMetadata* p, IStatus*) noexcept { return static_cast<unsigned>(self(p)->fields_.size()); };
        t.getField = [](IMessageMetadata* p, IStatus* s, unsigned i) noexcept { return at(p, s, i).field.c_str(); };
        t.getRelation = [](IMessageMetadata* p, IStatus* s, unsigned i) noexcept { return at(p, s, i).relation.c_str(); };
        t.getOwner = [](IMessageMetadata* p, IStatus* s, unsigned i) noexcept { return at(p, s, i).owner.c_str(); };
        t.getAlias = [](IMessageMetadata* p, IStatus* s, unsigned i) noexcept { return at(p, s, i).alias.c_str(); };
        t.getType = [](IMessageMetadata* p, IStatus* s, unsigned i) noexcept { return at(p, s, i).type; };
        t.isNullable = [](IMessageMetadata* p, IStatus* s, unsigned i) noexcept { return at(p, s, i).nullable; };
        t.getSubType = [](IMessageMetadata* p, IStatus* s, unsigned i) noexcept { return at(p, s, i).subType; };
        t.getLength = [](IMessageMetadata* p, IStatus* s, unsigned i) noexcept { return at(p, s, i).length; };
        t.getScale = [](IMessageMetadata* p, IStatus* s, unsigned i) noexcept { return at(p, s, i).scale; };
        t.getCharSet = [](IMessageMetadata* p, IStatus* s, unsigned i) noexcept { return at(p, s, i).charSet; };
        t.getOffset = [](IMessageMetadata* p, IStatus* s, unsigned i) noexcept { return at(p, s, i).offset; };
        t.getNullOffset = [](IMessageMetadata* p, IStatus* s, unsigned i) noexcept { return at(p, s, i).nullOffset; };
        t.getBuilder = [](IMessageMetadata* p, IStatus* s) noexcept {
            Firebird::IMessageMetadata* original = self(p)->original_;
            // Building a changed layout is forwarded to the original's own function table, since
            // this class keeps no builder of its own.
            return static_cast<VTable*>(original->cloopVTable)->getBuilder(original, s);
        };
        t.getMessageLength = [](IMessageMetadata* p, IStatus*) noexcept { return self(p)->messageLength_; };
        return t;
    }

    Firebird::IMessageMetadata* original_;
    std::vector<Field> fields_;
    unsigned messageLength_ = 0;
    int refs_ = 1;
};

template <class T>
void put(unsigned char* p, T v) { std::memcpy(p, &v, sizeof v); }
// memcpy reads and writes values at message offsets without assuming their alignment.
template <class T>
T get(const unsigned char* p) { T v; std::memcpy(&v, p, sizeof v); return v; }

}  // namespace

void FbStatement::setTraceHook(TraceHook hook)
{
    // Affects every statement in the process. An empty hook turns tracing off, because execute()
    // tests it before calling it.
    traceHook() = std::move(hook);
}

FbStatement::FbStatement(FbTransaction& transaction) : m_tr(transaction) {}

FbStatement::~FbStatement()
{
    free();
}

void FbStatement::setSql(const QString& sql)
{
    // The same text with a live prepared statement keeps both the preparation and the bound
    // values. Any other text frees the old statement and resets every parameter to an invalid
    // QVariant, which is sent as NULL.
    if (sql == m_sql && m_stmt)
        return;
    free();
    m_sql = sql;
    QString sent;
    parseParams(sql, sent, m_paramNames);
    m_sqlSent = sent.toUtf8();
    m_params.assign(m_paramNames.size(), QVariant());
}

void FbStatement::prepare()
{
    if (m_stmt)
        return;
    if (m_sql.trimmed().isEmpty())
        throw DatabaseError(QStringLiteral("SQL statement is empty"));
    Firebird::IAttachment* att = m_tr.database().attachment();
    Firebird::ITransaction* tra = m_tr.handle();
    m_stmt = call([&](Firebird::ThrowStatusWrapper& st) {
        // The rewritten UTF-8 text is sent with SQL dialect 3. Output metadata is prefetched with
        // the prepare call.
        return att->prepare(&st, tra, static_cast<unsigned>(m_sqlSent.size()), m_sqlSent.constData(), 3,
                            Firebird::IStatement::PREPARE_PREFETCH_METADATA);
    });
    call([&](Firebird::ThrowStatusWrapper& st) {
        {
            Firebird::IMessageMetadata* original = m_stmt->getInputMetadata(&st);
            struct Release { Firebird::IMessageMetadata* m; ~Release() { m->release(); } } release{original};
            m_inMeta = new InputLayout(st, original);
        }
        m_outMeta = m_stmt->getOutputMetadata(&st);
        m_inBuf.assign(m_inMeta->getMessageLength(&st), 0);
        m_outBuf.assign(m_outMeta->getMessageLength(&st), 0);
        const unsigned n = m_outMeta->getCount(&st);
        m_fields.clear();
        m_fields.reserve(n);
        m_outSlots.clear();
        for (unsigned i = 0; i < n; ++i) {
            FieldInfo f;
            f.name = QString::fromUtf8(m_outMeta->getAlias(&st, i));
            if (f.name.isEmpty()) f.name = QString::fromUtf8(m_outMeta->getField(&st, i));
            f.relation = QString::fromUtf8(m_outMeta->getRelation(&st, i));
            f.scale = m_outMeta->getScale(&st, i);
            f.type = fieldTypeOf(m_outMeta->getType(&st, i), m_outMeta->getSubType(&st, i),
                                 m_outMeta->getCharSet(&st, i), f.scale);
            f.size = static_cast<int>(m_outMeta->getLength(&st, i));
            if (f.type == FieldType::String)
                f.charLength = f.size / bytesPerCharacter(m_outMeta->getCharSet(&st, i));
            f.required = !m_outMeta->isNullable(&st, i);
            m_fields.push_back(std::move(f));
            m_outSlots.push_back({m_outMeta->getOffset(&st, i), m_outMeta->getNullOffset(&st, i), m_outMeta->getType(&st, i)});
        }
        // If the engine counts a different number of parameters than the parser found, the names
        // become empty and setNamedParam no longer finds them. The resize keeps earlier values by
        // position.
        if (m_inMeta->getCount(&st) != static_cast<unsigned>(m_paramNames.size()))
            m_paramNames = QStringList(static_cast<qsizetype>(m_inMeta->getCount(&st)), QString());
        m_params.resize(m_paramNames.size());
        m_inSlots.clear();
        for (unsigned i = 0, n = m_inMeta->getCount(&st); i < n; ++i)
            m_inSlots.push_back({m_inMeta->getOffset(&st, i), m_inMeta->getNullOffset(&st, i), m_inMeta->getType(&st, i),
                                 m_inMeta->getLength(&st, i), m_inMeta->getScale(&st, i),
                                 m_inMeta->getCharSet(&st, i) == kCharsetOctets});
        // This flag alone decides whether execute() opens a cursor or runs the statement directly.
        m_hasCursor = (m_stmt->getFlags(&st) & Firebird::IStatement::FLAG_HAS_CURSOR) != 0;
    });
    m_row.assign(m_fields.size(), QVariant());
    // A process-wide counter, so each preparation gets a new non-zero id; free() sets it back to
    // 0.
    static std::atomic<uint64_t> lastId{0};
    m_preparedId = ++lastId;
}

void FbStatement::ensurePrepared()
{
    if (!m_stmt)
        prepare();
}

bool FbStatement::isSelect()
{
    ensurePrepared();
    return m_hasCursor;
}

int FbStatement::paramCount()
{
    // Before prepare this counts the parsed markers; afterwards it follows the engine's count.
    return static_cast<int>(m_paramNames.size());
}

void FbStatement::setParam(int index, const QVariant& value)
{
    if (index < 0 || index >= static_cast<int>(m_params.size()))
        throw DatabaseError(QStringLiteral("Parameter index %1 out of range").arg(index));
    m_params[index] = value;
}

void FbStatement::setNamedParam(const QString& name, const QVariant& value)
{
    bool found = false;
    // Every occurrence of the name gets the value, compared case-insensitively, so ":id" used
    // twice binds both markers.
    for (qsizetype i = 0; i < m_paramNames.size(); ++i)
        if (m_paramNames[i].compare(name, Qt::CaseInsensitive) == 0) {
            m_params[i] = value;
            found = true;
        }
    if (!found)
        throw DatabaseError(QStringLiteral("Parameter \"%1\" not found").arg(name));
}

void FbStatement::clearParams()
{
    // The count of parameters stays the same; every one becomes NULL.
    for (auto& p : m_params) p = QVariant();
}

// Writes each parameter at the engine's offsets in m_inBuf. A null or invalid QVariant sets the
// short null indicator to -1 and leaves the data bytes as they were. A conversion error throws
// part way through the message.
void FbStatement::buildInput()
{
    call([&](Firebird::ThrowStatusWrapper& st) {
        for (size_t i = 0; i < m_inSlots.size(); ++i) {
            const QVariant& v = m_params[i];
            const InSlot& slot = m_inSlots[i];
            unsigned char* data = m_inBuf.data() + slot.offset;
            auto* nullFlag = reinterpret_cast<short*>(m_inBuf.data() + slot.nullOffset);
            if (!v.isValid() || v.isNull()) {
                *nullFlag = -1;
                continue;
            }
            *nullFlag = 0;
            const unsigned type = slot.sqlType;
            const unsigned len = slot.length;
            const int scale = slot.scale;
            const bool octets = slot.octets;
            switch (type) {
            case SQL_TEXT:
            case SQL_VARYING: {
                // Octets columns take a QByteArray as it is; anything else is sent as UTF-8 text.
                // The length check is in bytes against the column's byte length.
                const QByteArray bytes = octets && v.metaType().id() == QMetaType::QByteArray
                                             ? v.toByteArray()
                                             : v.toString().toUtf8();
                if (static_cast<unsigned>(bytes.size()) > len)
                    throw DatabaseError(QStringLiteral("arithmetic exception, numeric overflow, or string truncation\n-string right truncation"));
                if (type == SQL_TEXT) {
                    // CHAR is filled to its whole length with blanks, or with zero bytes for
                    // octets, before the text is copied over it. VARCHAR gets a 2-byte length and
                    // then the bytes.
                    std::memset(data, octets ? 0 : ' ', len);
                    std::memcpy(data, bytes.constData(), bytes.size());
                } else {
                    put<uint16_t>(data, static_cast<uint16_t>(bytes.size()));
                    std::memcpy(data + 2, bytes.constData(), bytes.size());
                }
                break;
            }
            // With a scale, the value is stored scaled: 1.5 for a column of scale -1 is written as
            // 15.
            case SQL_SHORT: put<int16_t>(data, narrowed<int16_t>(toInteger(v, scale))); break;
            case SQL_LONG: put<int32_t>(data, narrowed<int32_t>(toInteger(v, scale))); break;
            case SQL_INT64: put<int64_t>(data, toInteger(v, scale)); break;
            case SQL_FLOAT: put<float>(data, static_cast<float>(toReal(v))); break;
            case SQL_DOUBLE:
            case SQL_D_FLOAT: put<double>(data, toReal(v)); break;
            case SQL_BOOLEAN: *data = v.toBool() ? 1 : 0; break;
            case SQL_TYPE_DATE: {
                const QDate d = parseDate(v);
                put<ISC_DATE>(data, util()->encodeDate(d.year(), d.month(), d.day()));
                break;
            }
            case SQL_TYPE_TIME: {
                const QTime t = parseTime(v);
                // The engine keeps time fractions in ten-thousandths of a second, so milliseconds
                // are multiplied by 10. decode() divides by 10.
                put<ISC_TIME>(data, util()->encodeTime(t.hour(), t.minute(), t.second(), t.msec() * 10));
                break;
            }
            case SQL_TIMESTAMP: {
                const QDateTime dt = v.metaType().id() == QMetaType::QDateTime
                                         ? v.toDateTime()
                                         : QDateTime::fromString(v.toString(), Qt::ISODate);
                ISC_TIMESTAMP ts;
                ts.timestamp_date = util()->encodeDate(dt.date().year(), dt.date().month(), dt.date().day());
                ts.timestamp_time = util()->encodeTime(dt.time().hour(), dt.time().minute(), dt.time().second(),
                                                       dt.time().msec() * 10);
                put<ISC_TIMESTAMP>(data, ts);
                break;
            }
            case SQL_BLOB: {
                const QByteArray bytes = v.metaType().id() == QMetaType::QByteArray ? v.toByteArray()
                                                                                     : v.toString().toUtf8();
                ISC_QUAD id;
                // The blob is created in the statement's transaction and written in segments of up
                // to 32768 bytes before its id goes into the message. 70000 bytes are sent as
                // 32768, 32768 and 4464.
                Firebird::IBlob* blob = m_tr.database().attachment()->createBlob(&st, m_tr.handle(), &id, 0, nullptr);
                for (qsizetype off = 0; off < bytes.size(); off += 32768) {
                    const auto chunk = static_cast<unsigned>(std::min<qsizetype>(32768, bytes.size() - off));
                    blob->putSegment(&st, chunk, bytes.constData() + off);
                }
                blob->close(&st);
                put<ISC_QUAD>(data, id);
                break;
            }
            case SQL_NULL: break;
            default:
                throw DatabaseError(QStringLiteral("Unsupported parameter type %1").arg(type));
            }
        }
    });
}

void FbStatement::execute()
{
    ensurePrepared();
    // A cursor left over from the previous run is closed and unregistered before this run starts.
    releaseCursor();
    if (const auto& hook = traceHook())
        hook(m_sql);
    // Encoding happens after the trace call and before anything reaches the engine, so a bad
    // parameter throws with no statement run.
    buildInput();
    Firebird::ITransaction* tra = m_tr.handle();
    const bool select = isSelect();
    m_rowValid = false;
    if (select) {
        m_cursor = call([&](Firebird::ThrowStatusWrapper& st) {
            return m_stmt->openCursor(&st, tra, m_inMeta, m_inBuf.data(), m_outMeta, 0);
        });
        m_eof = false;
        // Registering means transactionEnding() is called when the transaction ends, and that call
        // drops the cursor.
        m_tr.addListener(this);
    } else {
        call([&](Firebird::ThrowStatusWrapper& st) {
            m_stmt->execute(&st, tra, m_inMeta, m_inBuf.data(), m_outMeta, m_outBuf.data());
        });
        m_eof = true;
        // A statement without a cursor that still has outputs yields one row, readable at once.
        // fetch() then returns false because no cursor exists.
        if (!m_fields.empty()) {
            for (size_t i = 0; i < m_fields.size(); ++i)
                m_row[i] = decode(static_cast<int>(i));
            m_rowValid = true;
        }
    }
}

bool FbStatement::fetch()
{
    // Without a cursor m_rowValid is left alone, so a row produced by a statement without a cursor
    // stays readable.
    if (!m_cursor) {
        m_eof = true;
        return false;
    }
    const int r = call([&](Firebird::ThrowStatusWrapper& st) { return m_cursor->fetchNext(&st, m_outBuf.data()); });
    // Anything other than a row ends the result: the cursor is released and the current row
    // becomes unreadable.
    if (r != Firebird::IStatus::RESULT_OK) {
        m_eof = true;
        m_rowValid = false;
        releaseCursor();
        return false;
    }
    for (size_t i = 0; i < m_fields.size(); ++i)
        m_row[i] = decode(static_cast<int>(i));
    m_rowValid = true;
    return true;
}

QVariant FbStatement::decode(int i) const
{
    const Slot& slot = m_outSlots[i];
    const FieldInfo& f = m_fields[i];
    // A non-zero null indicator gives an invalid QVariant, which isNull() reports as null.
    if (get<short>(m_outBuf.data() + slot.nullOffset))
        return QVariant();
    const unsigned char* data = m_outBuf.data() + slot.offset;
    // For scale -2 the factor is 0.01, so a stored 1234 reads back as the double 12.34.
    const double scaleFactor = f.scale < 0 ? std::pow(10.0, f.scale) : 1.0;
    switch (slot.sqlType) {
    case SQL_TEXT: {
        const auto* p = reinterpret_cast<const char*>(data);
        if (f.type == FieldType::Bytes)
            return QByteArray(p, f.size);
        QString s = QString::fromUtf8(p, f.size);
        qsizetype end = s.size();
        while (end > 0 && s[end - 1] == QLatin1Char(' ')) --end;  // CHAR arrives blank-padded
        s.truncate(end);
        return s;
    }
    case SQL_VARYING: {
        const auto n = get<uint16_t>(data);
        const auto* p = reinterpret_cast<const char*>(data + 2);
        if (f.type == FieldType::Bytes)
            return QByteArray(p, n);
        return QString::fromUtf8(p, n);
    }
    case SQL_SHORT:
        return f.scale < 0 ? QVariant(get<int16_t>(data) * scaleFactor) : QVariant(int(get<int16_t>(data)));
    case SQL_LONG:
        return f.scale < 0 ? QVariant(get<int32_t>(data) * scaleFactor) : QVariant(get<int32_t>(data));
    case SQL_INT64:
        return f.scale < 0 ? QVariant(double(get<int64_t>(data)) * scaleFactor) : QVariant(qlonglong(get<int64_t>(data)));
    case SQL_FLOAT: return QVariant(double(get<float>(data)));
    case SQL_DOUBLE:
    case SQL_D_FLOAT: return QVariant(get<double>(data));
    case SQL_BOOLEAN: return QVariant(*data != 0);
    case SQL_TYPE_DATE: {
        unsigned y, m, d;
        util()->decodeDate(get<ISC_DATE>(data), &y, &m, &d);
        return QDate(int(y), int(m), int(d));
    }
    case SQL_TYPE_TIME: {
        unsigned h, mi, s, fr;
        util()->decodeTime(get<ISC_TIME>(data), &h, &mi, &s, &fr);
        // Ten-thousandths of a second are cut to milliseconds, and any remainder is dropped.
        return QTime(int(h), int(mi), int(s), int(fr / 10));
    }
    case SQL_TIMESTAMP: {
        const auto ts = get<ISC_TIMESTAMP>(data);
        unsigned y, m, d, h, mi, s, fr;
        util()->decodeDate(ts.timestamp_date, &y, &m, &d);
        util()->decodeTime(ts.timestamp_time, &h, &mi, &s, &fr);
        return QDateTime(QDate(int(y), int(m), int(d)), QTime(int(h), int(mi), int(s), int(fr / 10)));
    }
    case SQL_BLOB: {
        ISC_QUAD id = get<ISC_QUAD>(data);
        // The whole blob is read during decode, once per fetched row. If a read fails, the blob is
        // released before the error is passed on.
        const QByteArray bytes = call([&](Firebird::ThrowStatusWrapper& st) {
            Firebird::IBlob* blob = m_tr.database().attachment()->openBlob(&st, m_tr.handle(), &id, 0, nullptr);
            QByteArray out;
            char buf[32768];
            try {
                for (;;) {
                    unsigned got = 0;
                    if (blob->getSegment(&st, sizeof buf, buf, &got) == Firebird::IStatus::RESULT_NO_DATA)
                        break;
                    out.append(buf, got);
                }
                blob->close(&st);
            } catch (...) {
                blob->release();
                throw;
            }
            return out;
        });
        if (f.type == FieldType::TextBlob)
            return QString::fromUtf8(bytes);
        return bytes;
    }
    // Types that have no case here read as null.
    default: return QVariant();
    }
}

void FbStatement::close()
{
    releaseCursor();
    m_eof = true;
}

void FbStatement::releaseCursor()
{
    // The member is cleared before closing, so a failed close leaves no cursor behind. A
    // successful close also releases the cursor, and on failure it is released explicitly. The
    // error is swallowed, and the temporary status is disposed either way.
    if (!m_cursor)
        return;
    m_tr.removeListener(this);
    Firebird::IResultSet* c = m_cursor;
    m_cursor = nullptr;
    Firebird::ThrowStatusWrapper st(master()->getStatus());
    try {
        c->close(&st);  // closes and releases
    } catch (const Firebird::FbException&) {
        c->release();
    }
    st.dispose();
}

void FbStatement::transactionEnding()
{
    // The cursor dies with its transaction; the fetched row stays readable.
    releaseCursor();
    m_eof = true;
}

void FbStatement::free()
{
    // The cursor goes first, then both metadata references and the statement. m_sql and the
    // parameter values are kept, so a later call to ensurePrepared() prepares the same text again.
    releaseCursor();
    if (m_inMeta) { m_inMeta->release(); m_inMeta = nullptr; }
    if (m_outMeta) { m_outMeta->release(); m_outMeta = nullptr; }
    if (m_stmt) {
        Firebird::ThrowStatusWrapper st(master()->getStatus());
        try {
            m_stmt->free(&st);
        } catch (const Firebird::FbException&) {
            m_stmt->release();
        }
        st.dispose();
        m_stmt = nullptr;
    }
    m_fields.clear();
    m_outSlots.clear();
    m_inSlots.clear();
    m_row.clear();
    m_rowValid = false;
    m_eof = true;
    m_preparedId = 0;
}

uint64_t FbStatement::affectedRows()
{
    // An unprepared statement reports 0 rather than preparing.
    if (!m_stmt) return 0;
    return call([&](Firebird::ThrowStatusWrapper& st) { return m_stmt->getAffectedRecords(&st); });
}

QString FbStatement::plan()
{
    ensurePrepared();
    return QString::fromUtf8(call([&](Firebird::ThrowStatusWrapper& st) { return m_stmt->getPlan(&st, false); }));
}

void FbStatement::requireOneRow(const char* what)
{
    const uint64_t n = affectedRows();
    // what completes the message, so "update" gives "The row to update was not found…". More than
    // one row throws with the count.
    if (n == 0)
        throw DatabaseError(QStringLiteral("The row to %1 was not found: it was deleted or changed since it was read")
                                .arg(QLatin1String(what)));
    if (n != 1)
        throw DatabaseError(QStringLiteral("%1 rows were affected where one row was to %2").arg(n).arg(QLatin1String(what)));
}

int FbStatement::fieldCount()
{
    ensurePrepared();
    return static_cast<int>(m_fields.size());
}

const FieldInfo& FbStatement::field(int i)
{
    ensurePrepared();
    if (i < 0 || i >= static_cast<int>(m_fields.size()))
        throw DatabaseError(QStringLiteral("Field index %1 out of range").arg(i));
    return m_fields[i];
}

int FbStatement::fieldIndex(const QString& name)
{
    ensurePrepared();
    // The first name that matches case-insensitively wins. The name is the column's alias, or its
    // field name when the alias is empty.
    for (size_t i = 0; i < m_fields.size(); ++i)
        if (m_fields[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return static_cast<int>(i);
    return -1;
}

bool FbStatement::isNull(int i) const
{
    return value(i).isNull();
}

QVariant FbStatement::value(int i) const
{
    // The index is checked before the row, so a bad index reports the index error even when there
    // is no current row.
    if (i < 0 || i >= static_cast<int>(m_row.size()))
        throw DatabaseError(QStringLiteral("Field index %1 out of range").arg(i));
    if (!m_rowValid)
        throw DatabaseError(QStringLiteral("No current row"));
    return m_row[i];
}

QVariant FbStatement::valueOf(const QString& name)
{
    const int i = fieldIndex(name);
    if (i < 0)
        throw DatabaseError(QStringLiteral("Field \"%1\" not found").arg(name));
    return value(i);
}

QVariantList FbStatement::row() const
{
    if (!m_rowValid)
        throw DatabaseError(QStringLiteral("No current row"));
    // Returns a copy of the current row; later fetches do not change it.
    return QVariantList(m_row.begin(), m_row.end());
}

}  // namespace selvanta::fb

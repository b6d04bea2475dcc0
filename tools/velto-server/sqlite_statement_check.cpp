/*
 * Goes through a statement's tokens once and answers with the first refusal, or "" when nothing is
 * refused. A window reads tokens as they are needed, so that rules can look back and ahead of the
 * current one. refusedHere judges each token in turn; a name before "(" leaves its verdict in
 * pendingCall_, the "(" puts that on the stack, and the matching ")" acts on it once the tokens
 * after it are known. When the tokens run out, an early stop, calls left open and stray braces are
 * dealt with, in that order.
 */
#include "tools/velto-server/sqlite_statement_check.h"

#include <algorithm>
#include <deque>
#include <set>
#include <vector>

#include "tools/velto-server/sqlite_allowed.h"
#include "tools/velto-server/sqlite_tokens.h"

namespace {

using Kind = SqliteToken::Kind;
using Names = std::set<std::string, std::less<>>;

// SQLite's parser gives up far sooner (its stack holds about a hundred).
constexpr std::size_t maximumDepth = 1000;
// Tokens looked back on and ahead at, at most.
constexpr int behind = 6;
constexpr int ahead = 8;

// SQLite's keywords: bare, before "(", they are syntax (IN, VALUES, CAST, ...).
const Names& keywords() {
    // Lookups compare exactly, so the text of a word token has to arrive in upper case.
    static const Names names = {"ABORT",
                                "ACTION",
                                "ADD",
                                "AFTER",
                                "ALL",
                                "ALTER",
                                "ALWAYS",
                                "ANALYZE",
                                "AND",
                                "AS",
                                "ASC",
                                "ATTACH",
                                "AUTOINCREMENT",
                                "BEFORE",
                                "BEGIN",
                                "BETWEEN",
                                "BY",
                                "CASCADE",
                                "CASE",
                                "CAST",
                                "CHECK",
                                "COLLATE",
                                "COLUMN",
                                "COMMIT",
                                "CONFLICT",
                                "CONSTRAINT",
                                "CREATE",
                                "CROSS",
                                "CURRENT",
                                "CURRENT_DATE",
                                "CURRENT_TIME",
                                "CURRENT_TIMESTAMP",
                                "DATABASE",
                                "DEFAULT",
                                "DEFERRABLE",
                                "DEFERRED",
                                "DELETE",
                                "DESC",
                                "DETACH",
                                "DISTINCT",
                                "DO",
                                "DROP",
                                "EACH",
                                "ELSE",
                                "END",
                                "ESCAPE",
                                "EXCEPT",
                                "EXCLUDE",
                                "EXCLUSIVE",
                                "EXISTS",
                                "EXPLAIN",
                                "FAIL",
                                "FILTER",
                                "FIRST",
                                "FOLLOWING",
                                "FOR",
                                "FOREIGN",
                                "FROM",
                                "FULL",
                                "GENERATED",
                                "GLOB",
                                "GROUP",
                                "GROUPS",
                                "HAVING",
                                "IF",
                                "IGNORE",
                                "IMMEDIATE",
                                "IN",
                                "INDEX",
                                "INDEXED",
                                "INITIALLY",
                                "INNER",
                                "INSERT",
                                "INSTEAD",
                                "INTERSECT",
                                "INTO",
                                "IS",
                                "ISNULL",
                                "JOIN",
                                "KEY",
                                "LAST",
                                "LEFT",
                                "LIKE",
                                "LIMIT",
                                "MATCH",
                                "MATERIALIZED",
                                "NATURAL",
                                "NO",
                                "NOT",
                                "NOTHING",
                                "NOTNULL",
                                "NULL",
                                "NULLS",
                                "OF",
                                "OFFSET",
                                "ON",
                                "OR",
                                "ORDER",
                                "OTHERS",
                                "OUTER",
                                "OVER",
                                "PARTITION",
                                "PLAN",
                                "PRAGMA",
                                "PRECEDING",
                                "PRIMARY",
                                "QUERY",
                                "RAISE",
                                "RANGE",
                                "RECURSIVE",
                                "REFERENCES",
                                "REGEXP",
                                "REINDEX",
                                "RELEASE",
                                "RENAME",
                                "REPLACE",
                                "RESTRICT",
                                "RETURNING",
                                "RIGHT",
                                "ROLLBACK",
                                "ROW",
                                "ROWS",
                                "SAVEPOINT",
                                "SELECT",
                                "SET",
                                "TABLE",
                                "TEMP",
                                "TEMPORARY",
                                "THEN",
                                "TIES",
                                "TO",
                                "TRANSACTION",
                                "TRIGGER",
                                "UNBOUNDED",
                                "UNION",
                                "UNIQUE",
                                "UPDATE",
                                "USING",
                                "VACUUM",
                                "VALUES",
                                "VIEW",
                                "VIRTUAL",
                                "WHEN",
                                "WHERE",
                                "WINDOW",
                                "WITH",
                                "WITHOUT"};
    return names;
}

// Keywords SQLite's grammar also takes for a name where no keyword fits: before
// "(" they call a function, but where a rule of their own comes first.
const Names& keywordsReadAsNames() {
    // An entry has effect only if keywords() holds it too, because refusedCallName asks for this
    // list after finding the word there.
    static const Names names = {
        "ABORT",     "ACTION",    "AFTER",     "ALWAYS",       "ANALYZE",      "ASC",
        "ATTACH",    "BEFORE",    "BEGIN",     "BY",           "CASCADE",      "CAST",
        "COLUMN",    "CONFLICT",  "CURRENT",   "CURRENT_DATE", "CURRENT_TIME", "CURRENT_TIMESTAMP",
        "DATABASE",  "DEFERRED",  "DESC",      "DETACH",       "DO",           "EACH",
        "END",       "EXCLUDE",   "EXCLUSIVE", "EXPLAIN",      "FAIL",         "FIRST",
        "FOLLOWING", "FOR",       "GENERATED", "GLOB",         "GROUPS",       "IF",
        "IGNORE",    "IMMEDIATE", "INDEXED",   "INITIALLY",    "INSTEAD",      "KEY",
        "LAST",      "LIKE",      "MATCH",     "MATERIALIZED", "NO",           "NULLS",
        "OF",        "OFFSET",    "OTHERS",    "PARTITION",    "PLAN",         "PRAGMA",
        "PRECEDING", "QUERY",     "RAISE",     "RANGE",        "RECURSIVE",    "REGEXP",
        "REINDEX",   "RELEASE",   "RENAME",    "REPLACE",      "RESTRICT",     "ROLLBACK",
        "ROW",       "ROWS",      "SAVEPOINT", "TEMP",         "TIES",         "TRIGGER",
        "UNBOUNDED", "VACUUM",    "VIEW",      "VIRTUAL",      "WITH",         "WITHOUT"};
    return names;
}

// Operators SQLite carries out by calling the function of their name.
const Names& operatorsThatCall() {
    static const Names names = {"MATCH", "REGEXP"};
    return names;
}

// Column types with a size, as in VARCHAR(50): names, not calls.
const Names& typeNames() {
    // This excuses bare words only: VARCHAR(50) passes as a type, while "VARCHAR"(50) with the
    // name in quotes is judged as a call.
    static const Names names = {
        "BIGINT",   "BINARY",   "BIT",      "BLOB",      "BOOLEAN", "CHARACTER", "CLOB",
        "DEC",      "DECIMAL",  "DOUBLE",   "FLOAT",     "INT",     "INTEGER",   "LONGVARCHAR",
        "MONEY",    "NATIVE",   "NCHAR",    "NUMBER",    "NUMERIC", "NVARCHAR",  "NVARCHAR2",
        "REAL",     "SMALLINT", "TEXT",     "TIMESTAMP", "TINYINT", "VARBINARY", "VARCHAR",
        "VARCHAR2", "VARYING",  "MEDIUMINT"};
    return names;
}

// The quotes and braces the driver's escape scanning acts on.
std::size_t marks(std::string_view text) {
    return std::size_t(std::count_if(text.begin(), text.end(), [](char c) {
        return c == '{' || c == '}' || c == '\'' || c == '"';
    }));
}

// The tokens around the one being judged, read as the check goes.
class TokenWindow {
public:
    TokenWindow(std::string_view statement, const std::function<bool()>& stop)
        : reader_(statement), stop_(stop) {}

    // The token offset places from the current one, or nullptr.
    const SqliteToken* at(int offset) {
        // Signed, because looking back from the first tokens gives a negative index, which means
        // there is no such token.
        const long index = long(current_) + offset;
        if (index < 0)
            return nullptr;
        // Reads just as far as the index asks: at the start, with nothing read yet, offset 2 takes
        // three tokens from the reader. The loop also ends when the text does or when the check is
        // stopped.
        while (std::size_t(index) >= tokens_.size() && read()) {
        }
        return std::size_t(index) < tokens_.size() ? &tokens_[std::size_t(index)] : nullptr;
    }
    // Moves to the next token; false at the end.
    bool advance() {
        ++current_;
        // Once current_ would pass 6, the oldest token is dropped and current_ stays at 6, so the
        // window does not grow with the text. The farthest look back is five tokens, in
        // namesAnObjectByWhatPrecedes; a rule that needs more than six has to raise behind, or it
        // gets nullptr as if the text began there.
        if (current_ > std::size_t(behind)) {
            tokens_.pop_front();
            --current_;
        }
        return at(0) != nullptr;
    }
    bool stopped() const { return stopped_; }
    // Quotes and braces inside '…' texts and "…" names, read so far.
    std::size_t quotedMarks() const { return quotedMarks_; }

private:
    bool read() {
        // stop_ is asked before each token is read, and no more once it has answered true. To the
        // rules a stop looks like the end of the text, so refusal has to ask stopped() before it
        // trusts what it found there. An empty function never stops the check.
        if (stopped_ || (stop_ && stop_())) {
            stopped_ = true;
            return false;
        }
        SqliteToken token;
        if (!reader_.next(&token))
            return false;
        if (token.kind == Kind::string || token.kind == Kind::quotedName) {
            // The token's first character tells how it was quoted. One that opens with another
            // character adds nothing here, so a brace inside it leaves the totals unequal and
            // refusedEscape refuses the statement.
            const char quote = reader_.text()[token.begin];
            if (quote == '\'' || quote == '"')
                quotedMarks_ += marks(reader_.text().substr(token.begin, token.end - token.begin));
        }
        tokens_.push_back(std::move(token));
        return true;
    }

    SqliteTokenReader reader_;
    // A reference, so the caller's function has to outlive the window; the statement's characters
    // have to as well.
    const std::function<bool()>& stop_;
    // A deque, because adding at its end leaves references to its elements valid: refusedHere and
    // refusedPragma hold on to a token, or its text, while they read further ahead. A vector could
    // move the tokens under them.
    std::deque<SqliteToken> tokens_;
    std::size_t current_ = 0;
    std::size_t quotedMarks_ = 0;
    bool stopped_ = false;
};

// One object checks one text: the window only moves forward, and the open parentheses, the pending
// call and the VACUUM state carry over from token to token.
class StatementCheck {
public:
    StatementCheck(std::string_view statement, const std::function<bool()>& stop)
        : statement_(statement), tokens_(statement, stop) {}

    std::string refusal(std::string_view statement) {
        for (bool more = tokens_.at(0) != nullptr; more; more = tokens_.advance()) {
            std::string refused = refusedHere();
            if (!refused.empty())
                return refused;
        }
        // Comes before the checks below, which would otherwise judge a statement that was read
        // only in part.
        if (tokens_.stopped())
            return "Controle van de opdracht afgebroken (tijdslimiet of client weg)";
        // A call left open: SQLite would not run the text either.
        for (const Open& open : parens_)
            if (!open.call.empty())
                return callRefused(open.call);
        return refusedEscape(statement);
    }

private:
    struct Open {
        // Holds the function's name for the message; "" for a parenthesis that needs no verdict.
        std::string call; // a function this "(" calls, unless a WITH clause follows ")"
    };

    static std::string callRefused(const std::string& name) {
        return "Functie " + name + "()" + notCarriedOut;
    }

    // The driver rewrites "{…}" before SQLite reads the text, everywhere but
    // in the '…' and "…" it sees. A brace may stand only there, and then only
    // where the driver sees the same texts as SQLite: when every quote is
    // one of theirs too.
    std::string refusedEscape(std::string_view statement) const {
        // Both sides count quotes and braces. SELECT '{a}' has four in the text and four inside
        // quotes, and passes; {fn now()} has two against none and is refused. SELECT '{a}' -- it's
        // has five against four, because the apostrophe in the comment could open a text for the
        // driver, and is refused too. Without a brace the quotes do not matter.
        if (statement.find_first_of("{}") == std::string_view::npos ||
            marks(statement) == tokens_.quotedMarks())
            return std::string();
        return std::string("Een accolade buiten een tekst") + notCarriedOut;
    }

    bool isWord(int offset, std::string_view word) {
        const SqliteToken* token = tokens_.at(offset);
        return token && token->kind == Kind::word && token->text == word;
    }
    bool isKind(int offset, Kind kind) {
        const SqliteToken* token = tokens_.at(offset);
        return token && token->kind == kind;
    }
    // Keywords are words as well, so a caller for whom the difference matters has to look the word
    // up.
    bool isName(int offset) {
        return isKind(offset, Kind::word) || isKind(offset, Kind::quotedName);
    }
    bool isValue(int offset) {
        return isName(offset) || isKind(offset, Kind::string) || isKind(offset, Kind::number);
    }
    // The end of the text ends a statement just as a semicolon does.
    bool endsStatement(int offset) {
        return tokens_.at(offset) == nullptr || isKind(offset, Kind::semicolon);
    }

    // A name before "(" that SQLite's grammar takes for a table, view, index
    // or PRAGMA (checked on its own), judged on what stands before it.
    bool namesAnObjectByWhatPrecedes() {
        // SQLite takes no schema before a scalar function's name, so what follows a dot is an
        // object. RefusedSqliteTable has already judged that name, since refusedHere asks it
        // first.
        if (isKind(-1, Kind::dot))
            return true;
        for (std::string_view word : {"INTO", "TABLE", "VIEW", "REFERENCES", "EXISTS", "PRAGMA"})
            if (isWord(-1, word))
                return true;
        // CREATE INDEX [IF NOT EXISTS] [schema.]index ON table(
        if (isWord(-1, "ON") && isName(-2)) {
            // In CREATE INDEX main.i ON t( seen from t, ON is at -1, i at -2, the dot at -3 and
            // INDEX at -5; without main. INDEX is at -3. After a join's ON neither word stands
            // there, so that a function in the condition is still judged as a call.
            const int before = isKind(-3, Kind::dot) ? -5 : -3;
            return isWord(before, "INDEX") || isWord(before, "EXISTS");
        }
        return false;
    }

    // After the ")" of name(columns): AS [NOT] [MATERIALIZED] ( makes it a
    // common table expression.
    bool opensCommonTable() {
        // Offsets count from the ")", which is the current token here. The longest form, AS NOT
        // MATERIALIZED (, reaches four tokens ahead.
        if (!isWord(1, "AS"))
            return false;
        int offset = 2;
        if (isWord(offset, "NOT"))
            ++offset;
        if (isWord(offset, "MATERIALIZED"))
            ++offset;
        return isKind(offset, Kind::open);
    }

    // The call a name before "(" makes that may not run, or "".
    std::string refusedCallName() {
        const SqliteToken& name = *tokens_.at(0);
        if (IsAllowedSqliteFunction(name.text) ||
            AllowedPragmaUse(PragmaOfTable(name.text)) == PragmaUse::nameArgument ||
            namesAnObjectByWhatPrecedes())
            return std::string();
        // Only a bare word can be syntax: VALUES(1) is a list of values, but "VALUES"(1) calls a
        // function of that name and gets no excuse here.
        if (name.kind == Kind::word &&
            ((keywords().count(name.text) && !callsBeforeOpen(name.text)) ||
             typeNames().count(name.text)))
            return std::string();
        return name.text;
    }

    // A keyword read as a name before "(": a call, unless its own rule
    // comes first (CAST(…), PRIMARY KEY(…), ON CONFLICT(…), AS MATERIALIZED(…)).
    bool callsBeforeOpen(const std::string& word) {
        // CAST(a AS TEXT) and RAISE(ABORT, '...') have grammar of their own, so neither is taken
        // for a call.
        if (!keywordsReadAsNames().count(word) || word == "CAST" || word == "RAISE")
            return false;
        // PRIMARY KEY(a) and FOREIGN KEY(a) list columns; after anything else KEY( is a call.
        if (word == "KEY")
            return !isWord(-1, "PRIMARY") && !isWord(-1, "FOREIGN");
        if (word == "CONFLICT")
            return !isWord(-1, "ON");
        if (word == "MATERIALIZED")
            return !isWord(-1, "AS") && !isWord(-1, "NOT");
        return true;
    }

    // MATCH or REGEXP between two values (NOT between them too).
    bool isOperatorThatCalls() {
        const SqliteToken& token = *tokens_.at(0);
        // In quotes these are plain names, so only the bare word is looked at.
        if (token.kind != Kind::word || !operatorsThatCall().count(token.text))
            return false;
        // In a NOT MATCH b the value on the left is two tokens back.
        const int before = isWord(-1, "NOT") ? -2 : -1;
        const SqliteToken* value = tokens_.at(before);
        // A keyword on the left means there is no value there: in SELECT match FROM t the word is
        // a column's name. At the beginning or end of a statement it has no two sides either.
        return value && !endsStatement(1) &&
               (value->kind == Kind::quotedName || value->kind == Kind::string ||
                value->kind == Kind::number || value->kind == Kind::blob ||
                value->kind == Kind::variable || value->kind == Kind::close ||
                (value->kind == Kind::word && !keywords().count(value->text)));
    }

    // PRAGMA [schema.]name [= value | (value)], from the token after PRAGMA.
    std::string refusedPragma() {
        int i = 1;
        if (isValue(i) && isKind(i + 1, Kind::dot))
            i += 2;
        if (!isValue(i))
            return std::string("PRAGMA") + notCarriedOut;
        const std::string& name = tokens_.at(i)->text;
        const std::string refused = "PRAGMA " + name + notCarriedOut;
        std::optional<PragmaUse> use = AllowedPragmaUse(name);
        if (!use)
            return refused;
        ++i;
        if (endsStatement(i))
            return std::string();
        bool hasValue = false;
        if (isKind(i, Kind::equals) && isValue(i + 1)) {
            hasValue = endsStatement(i + 2);
        } else if (isKind(i, Kind::open) && isValue(i + 1) && isKind(i + 2, Kind::close)) {
            hasValue = endsStatement(i + 3);
        }
        return hasValue && *use != PragmaUse::read ? std::string() : refused;
    }

    std::string refusedHere() {
        const SqliteToken& token = *tokens_.at(0);
        switch (token.kind) {
        case Kind::open:
            // Counts the parentheses open at this moment, not those of the whole text: with 1000
            // open, one more is refused, which keeps the stack bounded.
            if (parens_.size() >= maximumDepth)
                return std::string("Te diep geneste haakjes") + notCarriedOut;
            // Takes over the verdict on the name just before this "(", or "" when there was none.
            // A moved-from string has no certain content, so it is cleared explicitly; otherwise a
            // later "(" might inherit the call.
            parens_.push_back({std::move(pendingCall_)});
            pendingCall_.clear();
            return std::string();
        case Kind::close:
            if (!parens_.empty()) {
                // The verdict waits for the ")" because only what follows tells the two apart: in
                // WITH f(a) AS (SELECT 1) f is a table and passes, in SELECT f(a) it is a call and
                // is refused here. A ")" with nothing open is passed over.
                const std::string call = std::move(parens_.back().call);
                parens_.pop_back();
                if (!call.empty() && !opensCommonTable())
                    return callRefused(call);
            }
            return std::string();
        case Kind::semicolon:
            // VACUUM colours only its own statement: in VACUUM; INSERT INTO t the INTO is an
            // ordinary one.
            inVacuum_ = false;
            return std::string();
        case Kind::word:
            // Refused wherever the bare word stands, even as a column's name; in quotes it is a
            // name and gets past this rule.
            if (token.text == "ATTACH")
                return "ATTACH" + std::string(notCarriedOut);
            if (token.text == "PRAGMA")
                return refusedPragma();
            // The word before it has to fit, because VIRTUAL also ends a generated column, as in
            // AS (a + 1) VIRTUAL.
            if (token.text == "VIRTUAL" &&
                (isWord(-1, "CREATE") || isWord(-1, "TEMP") || isWord(-1, "TEMPORARY")))
                return "CREATE VIRTUAL TABLE" + std::string(notCarriedOut);
            if (token.text == "VACUUM")
                inVacuum_ = true;
            if (token.text == "INTO" && inVacuum_)
                return "VACUUM INTO" + std::string(notCarriedOut);
            break;
        default:
            break;
        }
        // Texts are looked up too, because SQLite accepts '...' as a name in places such as FROM
        // 'x'. So a text value equal to a refused table's name is refused as well.
        if (token.kind == Kind::word || token.kind == Kind::quotedName ||
            token.kind == Kind::string) {
            std::string refused = RefusedSqliteTable(token.text);
            if (!refused.empty())
                return refused;
        }
        if (isOperatorThatCalls())
            return callRefused(token.text);
        // Set only when the very next token is "(", which takes it over at once, so a verdict
        // never lingers past one token.
        if (isName(0) && isKind(1, Kind::open))
            pendingCall_ = refusedCallName();
        return std::string();
    }

    std::string_view statement_;
    TokenWindow tokens_;
    std::vector<Open> parens_;
    std::string pendingCall_;
    bool inVacuum_ = false;
};

} // namespace

std::string RefusedOnServedSqlite(std::string_view statement, const std::function<bool()>& stop) {
    // Code that treats the text as a C string stops at a null character, and would then see a
    // shorter statement than the one judged here.
    if (statement.find('\0') != std::string_view::npos)
        return "Een nulteken in de opdracht" + std::string(notCarriedOut);
    return StatementCheck(statement, stop).refusal(statement);
}

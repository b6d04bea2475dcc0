#include "velto/tree_file.h"

#include <vector>

#include "framework/helpers/text_helpers.h"
#include "platform/file_error.h"
#include "platform/paths.h"
#include "platform/text_file.h"

namespace {

constexpr const char* recordsetMarker = "%TRF-RECORDSET%";

void cutFields(const std::string& line, size_t start, std::vector<std::string>& fields) {
    for (;;) {
        size_t tab = line.find('\t', start);
        fields.push_back(line.substr(start, tab - start));
        if (tab == std::string::npos)
            return;
        start = tab + 1;
    }
}

struct SplitLine {
    std::string key;
    std::vector<std::string> fields;
};

// The key is what comes before the first TAB; the rest is cut at every TAB
// into fields. Without a TAB the line is one field and the key is empty.
SplitLine split(const std::string& line) {
    SplitLine result;
    size_t start = 0;
    size_t tab = line.find('\t');
    if (tab != std::string::npos) {
        result.key = line.substr(0, tab);
        start = tab + 1;
    }
    cutFields(line, start, result.fields);
    return result;
}

// A written row after its leading TAB: the first value is the key, even when
// it is the only one.
SplitLine splitWrittenRow(const std::string& row) {
    SplitLine result;
    size_t tab = row.find('\t');
    result.key = row.substr(0, tab);
    if (tab != std::string::npos)
        cutFields(row, tab + 1, result.fields);
    return result;
}

// Reads lines into a tree file, one load at a time.
class Reader {
public:
    explicit Reader(kzlClass_TreeFile& file) : file_(file) {}

    void read(const std::string& line) {
        // A written row starts with a TAB and keeps its empty and blank values;
        // trimming it whole would shift them into other columns.
        if (rowMode_ && !line.empty() && line.front() == '\t') {
            addRow(splitWrittenRow(line.substr(1)));
            return;
        }
        std::string trimmed = TrimStr(line);
        if (trimmed.empty())
            return;
        if (trimmed.size() >= 2 && trimmed.front() == '[' && trimmed.back() == ']') {
            startBlock(trimmed.substr(1, trimmed.size() - 2));
            return;
        }
        SplitLine parts = split(trimmed);
        // A header among rows starts new columns rather than becoming a row.
        if (ToUpper(TrimStr(parts.key)) == recordsetMarker) {
            columns_ = std::move(parts.fields);
            rowMode_ = true;
        } else if (rowMode_) {
            addRow(parts);
        } else {
            addNode(parts);
        }
    }

private:
    void startBlock(const std::string& name) {
        block_ = new kzlClass_TreeFileBlock;
        block_->SetName(name);
        file_.AddTail(block_);
        rowMode_ = false;
    }

    // Lines before the first block header are kept in a block without a name.
    kzlClass_TreeFileBlock& block() {
        if (!block_)
            startBlock("");
        return *block_;
    }

    void addNode(const SplitLine& parts) {
        kzlClass_TreeFileNode* node = block().AddNode(parts.key);
        for (const std::string& field : parts.fields) {
            size_t equals = field.find('=');
            if (equals == std::string::npos)
                node->AddNameValuePair("", field);
            else
                node->AddNameValuePair(TrimStr(field.substr(0, equals)), field.substr(equals + 1));
        }
    }

    void addRow(const SplitLine& parts) {
        kzlClass_TreeFileNode* node = block().AddNode(parts.key);
        node->AddNameValuePair(column(0), parts.key);
        for (size_t field = 0; field < parts.fields.size(); ++field)
            node->AddNameValuePair(column(field + 1), parts.fields[field]);
    }

    std::string column(size_t index) const {
        return index < columns_.size() ? columns_[index] : std::string();
    }

    kzlClass_TreeFile& file_;
    kzlClass_TreeFileBlock* block_ = nullptr;
    std::vector<std::string> columns_;
    bool rowMode_ = false;
};

} // namespace

void kzlClass_TreeFile::load(const std::string& text) {
    Reader reader(*this);
    for (const std::string& line : platform::splitLines(text))
        reader.read(line);
}

int kzlClass_TreeFile::LoadFromTreeFile(const std::string& fileName) {
    std::string text;
    try {
        text = platform::readFile(platform::toNativePath(fileName));
    } catch (const platform::FileError&) {
        return 0;
    }
    load(text);
    MoveFirst();
    return 1;
}

void kzlClass_TreeFile::LoadFromString(const std::string& text) {
    load(text);
}

void kzlClass_TreeFile::MoveNext() {
    if (cursor_)
        cursor_ = cursor_->next;
}

std::string kzlClass_TreeFile::GetBlockName() const {
    return cursor_ ? GetAt(cursor_)->GetName() : std::string();
}

void kzlClass_TreeFile::FillTreeCtrl(platform::TreeControl& control) const {
    control.setRedraw(false);
    for (VeltoPosition position = GetHeadPosition(); position;)
        GetNext(position)->FillTreeCtrl(control, nullptr);
    control.setRedraw(true);
}

#pragma once
// Table definitions: fields in record order, index tags and the folder a table lives in.

#include <QHash>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <vector>

namespace mrv::db {

enum class FieldType { Text, Number, Date, Logical, Memo };

struct FieldDef {
    QString name;
    FieldType type = FieldType::Text;
    int width = 0;       // text: characters; number: digits with sign and point, as N(w,d)
    int decimals = 0;    // number only
    bool secret = false; // a password hash: never printed, never shown
    bool whole = false;  // a proper name or title: a printed line never ends inside it while it fits one
};

// Field builders in the xBase spelling: C text, N number, D date, L logical, M memo.
inline FieldDef C(const QString& name, int width) {
    return {name, FieldType::Text, width, 0};
}
inline FieldDef N(const QString& name, int width, int decimals = 0) {
    return {name, FieldType::Number, width, decimals};
}
inline FieldDef D(const QString& name) {
    return {name, FieldType::Date, 8, 0};
}
inline FieldDef L(const QString& name) {
    return {name, FieldType::Logical, 1, 0};
}
inline FieldDef M(const QString& name) {
    return {name, FieldType::Memo, 10, 0};
}
// Marks a field as holding a proper name (a person, a shop) or a rank, kept whole on a printed line.
inline FieldDef Whole(FieldDef f) {
    f.whole = true;
    return f;
}
// Marks a field as holding a secret.
inline FieldDef Secret(FieldDef f) {
    f.secret = true;
    return f;
}

// An index tag. Each key part is a field name or "upper(field)"; rows with equal keys keep their
// record order. `expression` is the key as the tag's owners write it, kept for reference.
struct TagDef {
    QString name;
    QStringList keys;
    bool descending = false;
    QString expression;
};

enum class Folder {
    Data,  // the data folder: all-years tables
    Year,  // one year folder DATA<yy>
    Local, // this machine's program folder
};

class TableDef {
public:
    TableDef() = default;
    // `lockRank` fixes the table's place in the one order in which table locks are taken, and its
    // byte range in the folder's lock file; unique over all tables.
    TableDef(QString name, Folder folder, int lockRank, std::vector<FieldDef> fields,
             std::vector<TagDef> tags = {});

    // A table with the same fields and tags under another name (work copies such as tpd1tmp).
    TableDef copyAs(QString name, Folder folder, int lockRank) const;

    const QString& name() const { return name_; }
    Folder folder() const { return folder_; }
    int lockRank() const { return lockRank_; }
    const std::vector<FieldDef>& fields() const { return fields_; }
    const std::vector<TagDef>& tags() const { return tags_; }

    // -1 when absent; names compare without regard to case.
    int fieldIndex(const QString& name) const;
    const FieldDef& field(int index) const { return fields_[size_t(index)]; }
    const FieldDef& field(const QString& name) const; // throws std::out_of_range
    const TagDef* tag(const QString& name) const;
    int fieldCount() const { return int(fields_.size()); }

private:
    QString name_;
    Folder folder_ = Folder::Data;
    int lockRank_ = 0;
    std::vector<FieldDef> fields_;
    std::vector<TagDef> tags_;
    QHash<QString, int> index_;
};

} // namespace mrv::db

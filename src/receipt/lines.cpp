/*
 * Maps rows of master2 to ReceiptLine values and builds the assignments that write them back.
 * Reading goes through caseFilter and a cursor into lineOf; writing uses the blank, freed and
 * money assignment lists. The ten money field names are kept in one list shared by the empty rows
 * and the fields that move with a line, so those two stay in step.
 */
#include "receipt/lines.h"

#include "db/cursor.h"

namespace mrv::receipt {

namespace {

QString blanks(int n) {
    return QString(n, u' ');
}

// A money field added here is cleared in empty rows and moved with a line at once, but LineMoney,
// its assignments and lineOf name their fields themselves and need the same addition.
const QStringList& moneyFieldNames() {
    static const QStringList f = {QStringLiteral("pric2y"),   QStringLiteral("pric2y7"),
                                  QStringLiteral("ktsum"),    QStringLiteral("ktsumvat"),
                                  QStringLiteral("ktsum7"),   QStringLiteral("perunit"),
                                  QStringLiteral("perunit7"), QStringLiteral("tsum"),
                                  QStringLiteral("tsumvat"),  QStringLiteral("tsum7")};
    return f;
}

// A line with nothing on it: the shared part of a blank line and a free row.
db::Assignments emptyLine(const QString& del, qint64 idno) {
    // Text fields get blanks of their full width and numbers get 0. A row that is reused may still
    // hold another line's data, so a content field left out here would show up in the new line.
    db::Assignments a = {{QStringLiteral("del"), del},
                         {QStringLiteral("idno"), idno},
                         {QStringLiteral("codeown"), blanks(kCodeWidth)},
                         {QStringLiteral("order"), 0},
                         {QStringLiteral("raykan"), blanks(kTextWidth)},
                         {QStringLiteral("unit"), 0},
                         {QStringLiteral("nameunit"), blanks(kUnitNameWidth)}};
    for (const QString& f : moneyFieldNames())
        a.emplace_back(f, 0);
    a.emplace_back(QStringLiteral("note"), blanks(kNoteWidth));
    a.emplace_back(QStringLiteral("y_sub"), kNoLife);
    return a;
}

} // namespace

// Writes the money part only: code, text, order and note of the stored line stay as they are.
db::Assignments LineMoney::assignments() const {
    return {{QStringLiteral("unit"), unit},         {QStringLiteral("pric2y"), pric2y},
            {QStringLiteral("pric2y7"), pric2y7},   {QStringLiteral("ktsum"), ktsum},
            {QStringLiteral("ktsumvat"), ktsumvat}, {QStringLiteral("ktsum7"), ktsum7},
            {QStringLiteral("perunit"), perunit},   {QStringLiteral("perunit7"), perunit7},
            {QStringLiteral("tsum"), tsum},         {QStringLiteral("tsumvat"), tsumvat},
            {QStringLiteral("tsum7"), tsum7},       {QStringLiteral("y_sub"), y_sub}};
}

// The row must hold its values in the field order of def, since each name is turned into an index
// by def and looked up at that position.
ReceiptLine lineOf(qint64 recno, const db::TableDef& def, const std::vector<db::Value>& row) {
    auto v = [&](const char* f) -> const db::Value& {
        return row.at(size_t(def.fieldIndex(QString::fromLatin1(f))));
    };
    auto n = [&](const char* f) { return v(f).toNumber(); };
    ReceiptLine l;
    l.recno = recno;
    l.codeown = v("codeown").toText();
    l.order = int(n("order").toInt64());
    l.raykan = v("raykan").toText();
    l.nameunit = v("nameunit").toText();
    l.note = v("note").toText();
    l.unitout = n("unitout");
    LineMoney& m = l.money;
    m.unit = n("unit");
    m.pric2y = n("pric2y");
    m.pric2y7 = n("pric2y7");
    m.ktsum = n("ktsum");
    m.ktsumvat = n("ktsumvat");
    m.ktsum7 = n("ktsum7");
    m.perunit = n("perunit");
    m.perunit7 = n("perunit7");
    m.tsum = n("tsum");
    m.tsumvat = n("tsumvat");
    m.tsum7 = n("tsum7");
    m.y_sub = v("y_sub").toText();
    return l;
}

ReceiptLine lineOf(const db::Cursor& master2) {
    // Copies the current record field by field so that both overloads share one mapping.
    std::vector<db::Value> row;
    row.reserve(size_t(master2.def().fieldCount()));
    for (int i = 0; i < master2.def().fieldCount(); ++i)
        row.push_back(master2.value(i));
    // Past the end there is no record, and recno 0 tells the caller so.
    return lineOf(master2.eof() ? 0 : master2.recno(), master2.def(), row);
}

db::Filter caseFilter(qint64 idno) {
    return db::Filter::eq(QStringLiteral("idno"), db::Value(idno)) &&
           db::Filter::ne(QStringLiteral("del"), QStringLiteral("*"));
}

// Uses a cursor of its own and sets no order, so the position of a line in the result is its place
// among the case's rows. A case without live rows gives an empty list.
std::vector<ReceiptLine> caseLines(const std::shared_ptr<db::Table>& master2, qint64 idno) {
    db::Cursor c(master2);
    c.setFilter(caseFilter(idno));
    std::vector<ReceiptLine> out;
    for (bool ok = c.top(); ok; ok = c.next())
        out.push_back(lineOf(c));
    return out;
}

db::Assignments blankLineValues(qint64 idno) {
    return emptyLine(QStringLiteral(" "), idno);
}

// With idno 0 and del "*" the row fails both conditions of caseFilter.
db::Assignments freeRowValues() {
    return emptyLine(QStringLiteral("*"), 0);
}

// Five descriptive fields, ten money fields, note and y_sub make the seventeen. del, idno and
// unitout are left out and so stay with the physical row.
const QStringList& contentFields() {
    static const QStringList f = [] {
        QStringList l = {QStringLiteral("codeown"), QStringLiteral("order"), QStringLiteral("raykan"),
                         QStringLiteral("unit"), QStringLiteral("nameunit")};
        l += moneyFieldNames();
        l << QStringLiteral("note") << QStringLiteral("y_sub");
        return l;
    }();
    return f;
}

// A life of "05" goes back to " 0", while two blanks stay two blanks. The comparison is exact, so
// an empty string would also become " 0"; pass the value at its full width of two.
QString lifeAfterChange(const QString& y_sub) {
    return y_sub == kNoLife ? y_sub : kNewLife;
}

} // namespace mrv::receipt

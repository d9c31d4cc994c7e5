#include "assets/crossyear.h"

#include "assets/linetext.h"

#include "core/numtext.h"
#include "core/paths.h"
#include "core/session.h"
#include "data/lisub.h"
#include "data/sub.h"
#include "data/subsum.h"
#include "data/typd3.h"
#include "data/typd31.h"
#include "db/cursor.h"
#include "db/database.h"
#include "db/rowreader.h"

#include <QHash>

#include <map>
#include <vector>

namespace mrv::assets {

namespace {

struct Kind {
    QString type, typeName, kind, kindName;
};

// One listed asset as its line shows it.
struct Item {
    QString raykan, bised, day1, total, life, yearly, accumulated, net;
    Decimal value, addAccumulated, addNet;
};

QString amount(const Decimal& v) {
    return str(v, 14, 2);
}

QString codeNumber(const QString& code) {
    return QString::number(code.trimmed().toLongLong());
}

// The reported kinds: every kind of every durable type but the first (land), types in record order,
// kinds in type-and-kind order.
std::vector<Kind> reportedKinds(db::Database& db) {
    std::vector<Kind> out;
    db::ReadTransaction read(db);
    db::Cursor types(db.table(data::typd3()));
    db::Cursor kinds(db.table(data::typd31()));
    kinds.setOrder(QStringLiteral("typd31nd1"));
    bool first = true;
    for (bool ok = types.top(); ok; ok = types.next()) {
        if (first) {
            first = false;
            continue;
        }
        const QString type = types.text(QStringLiteral("idno"));
        kinds.setFilter(db::Filter::eq(QStringLiteral("typepd3"), type));
        for (bool k = kinds.top(); k; k = kinds.next())
            out.push_back({type, types.text(QStringLiteral("typepd3")).trimmed(),
                           kinds.text(QStringLiteral("chanit")),
                           kinds.text(QStringLiteral("n_chanit")).trimmed()});
    }
    return out;
}

struct Pending {
    size_t item; // where its line waits
    bool decided = false;
    bool any = false;
    Decimal accumulated, net;
};

// Whether a stored text holds only white space, as QString::trimmed judges it.
bool blankText(QByteArrayView b) {
    for (const char c : b) {
        if (c == ' ' || (c >= '\t' && c <= '\r')) continue;
        if (static_cast<unsigned char>(c) < 0x80) return false;
        return QString::fromUtf8(b.data(), b.size()).trimmed().isEmpty(); // the wider blanks
    }
    return true;
}

// The listed assets of one year folder by kind ("type" + "kind"), in record order, classified for
// report kind `kind` at the judging date `judged`. Both tables are walked forward once.
void readYear(db::Database& db, int yy, int kind, const QDate& judged,
              std::map<QString, std::vector<Item>>& out) {
    db::ReadTransaction read(db);
    // The rows of other reports left to SQLite: a pass as wide as the test below, which still decides
    // (a life of blanks alone is no life, whatever its stored form).
    db::Filter pass;
    if (kind == 1)
        pass = db::Filter::ne(QStringLiteral("y_use"), QString());
    else if (kind == 2)
        pass = db::Filter::eq(QStringLiteral("status1"), 1);
    enum { Raykan, MIdno, Yearngob, Day1, STotal, YUse, Typepd3, Chanit, YSub, Link, Status1, SSub, SutSub };
    const auto subTable = db.table(data::sub(), yy);
    db::RowReader sub(*subTable,
                      {QStringLiteral("raykan"), QStringLiteral("m_idno"), QStringLiteral("yearngob"),
                       QStringLiteral("day1"), QStringLiteral("s_total"), QStringLiteral("y_use"),
                       QStringLiteral("typepd3"), QStringLiteral("chanit"), QStringLiteral("y_sub"),
                       QStringLiteral("link"), QStringLiteral("status1"), QStringLiteral("s_sub"),
                       QStringLiteral("sut_sub")},
                      pass);
    // Each asset's place in `out`, found by the stored bytes of its type and kind: the same few
    // kinds come again on every row.
    std::vector<std::pair<std::vector<Item>*, Item>> items;
    QHash<QByteArray, std::vector<Item>*> places;
    QByteArray kindBytes;
    // By the link's stored bytes: the schedules are looked up by theirs, without a text made per line.
    QHash<QByteArray, Pending> withLife;
    while (sub.next()) {
        // Which report the asset belongs to first: only its own report's lines are made.
        const bool depreciated = !blankText(sub.bytes(YUse));
        const bool offBooks = !depreciated && sub.number(Status1).toInt64() == 1;
        if (depreciated ? kind == 2 : offBooks ? kind != 2 : kind != 3) continue;
        Item it;
        it.raykan = QStringLiteral("     ") + sub.storedText(Raykan).trimmed();
        it.bised = QString::number(sub.number(MIdno).toInt64()) + u'/' + sub.storedText(Yearngob).trimmed();
        it.day1 = dateWords(sub.date(Day1));
        it.value = sub.number(STotal);
        it.total = amount(it.value);
        kindBytes.resize(0);
        kindBytes.append(sub.bytes(Typepd3)).append('\0').append(sub.bytes(Chanit));
        auto place = places.constFind(kindBytes);
        if (place == places.constEnd())
            place = places.insert(kindBytes, &out[sub.value(Typepd3).toText() + sub.value(Chanit).toText()]);
        if (depreciated) {
            it.life = sub.value(YUse).toText();
            it.yearly = amount(sub.number(YSub));
            withLife.insert(sub.bytes(Link).toByteArray(), Pending{items.size()});
        } else if (offBooks) {
            it.addAccumulated = sub.number(SSub);
            it.addNet = sub.number(SutSub);
            it.net = amount(it.addNet);
        } else {
            it.accumulated = it.net = amount(Decimal(0));
        }
        items.emplace_back(*place, std::move(it));
    }
    if (!withLife.isEmpty()) {
        enum { LineLink, LineAccumulated, LineNet, LineDay };
        const auto lisubTable = db.table(data::lisub(), yy);
        db::RowReader lisub(*lisubTable, {QStringLiteral("link"), QStringLiteral("s_sub"),
                                          QStringLiteral("sut_sub"), QStringLiteral("day1")});
        while (lisub.next()) {
            const QByteArrayView link = lisub.bytes(LineLink);
            auto p = withLife.find(QByteArray::fromRawData(link.data(), link.size()));
            if (p == withLife.end() || p->decided) continue;
            p->any = true;
            p->accumulated = lisub.number(LineAccumulated);
            p->net = lisub.number(LineNet);
            // The first line dated on or after the judging date, or written off, decides; else the last.
            if (lisub.date(LineDay) >= judged || p->net <= Decimal(0)) p->decided = true;
        }
    }
    std::vector<bool> keep(items.size(), true);
    for (const Pending& p : withLife) {
        Item& it = items[p.item].second;
        const bool onBooks = p.net > Decimal(0);
        if (!p.any || onBooks != (kind == 1)) {
            keep[p.item] = false;
            continue;
        }
        it.addAccumulated = p.accumulated;
        it.addNet = p.net;
        it.accumulated = amount(p.accumulated);
        it.net = amount(p.net);
    }
    for (size_t i = 0; i < items.size(); ++i)
        if (keep[i]) items[i].first->push_back(std::move(items[i].second));
}

// The lines written one after the other into subsum's rows, reusing them in place: each row takes
// every field (a row that holds its line already is left as it is); the rows past the last line are
// spare (del "*", blank).
class Lines {
public:
    explicit Lines(db::Table& t) : t_(t), count_(t.reccount()) {}
    void write(const QString& raykan, const Item* it = nullptr, const QString& total = {},
               const QString& accumulated = {}, const QString& net = {}) {
        const db::Assignments row = {{QStringLiteral("del"), QStringLiteral(" ")},
                                     {QStringLiteral("page1"), page_},
                                     {QStringLiteral("line1"), line_},
                                     {QStringLiteral("raykan"), raykan},
                                     {QStringLiteral("bised"), it ? it->bised : QString()},
                                     {QStringLiteral("day1"), it ? it->day1 : QString()},
                                     {QStringLiteral("s_total"), it ? it->total : total},
                                     {QStringLiteral("y_use"), it ? it->life : QString()},
                                     {QStringLiteral("y_sub"), it ? it->yearly : QString()},
                                     {QStringLiteral("s_sub"), it ? it->accumulated : accumulated},
                                     {QStringLiteral("sut_sub"), it ? it->net : net}};
        if (++at_ <= count_)
            t_.rewrite(at_, row);
        else
            t_.append(row);
        ++written_;
        if (++line_ == kReportLines + 1) newPage();
    }
    void finish() {
        if (at_ >= count_) return;
        db::Assignments spare;
        for (const db::FieldDef& f : t_.def().fields())
            spare.emplace_back(f.name, f.type == db::FieldType::Text ? db::Value(QString()) : db::Value(0));
        spare.front().second = QStringLiteral("*");
        t_.updateWhere(spare, db::Filter::recnoIn(at_ + 1, count_), true);
    }
    // After a subtotal the next line never stands on the page's last line.
    void afterSubtotal() {
        if (line_ == kReportLines) newPage();
    }
    int page() const { return written_ == 0 ? 0 : (line_ == 1 ? page_ - 1 : page_); }
    int written() const { return written_; }

private:
    void newPage() {
        ++page_;
        line_ = 1;
    }
    db::Table& t_;
    qint64 count_;
    qint64 at_ = 0;
    int page_ = 1, line_ = 1, written_ = 0;
};

} // namespace

QString reportKindTitle(int kind) {
    switch (kind) {
    case 2:
        return QStringLiteral("รายงานทรัพย์สินที่ไม่ขึ้นบัญชี");
    case 3:
        return QStringLiteral("รายงานทรัพย์สินที่จำหน่ายออกจากบัญชี");
    default:
        return QStringLiteral("รายงานทรัพย์สินที่ขึ้นบัญชี");
    }
}

QString reportTitle(int kind, int firstYear, int lastYear) {
    if (firstYear == lastYear)
        return reportKindTitle(kind) + QStringLiteral(" ประจำปีงบประมาณ พ.ศ. ") + QString::number(firstYear);
    return reportKindTitle(kind) + QStringLiteral(" ตั้งแต่ปีงบประมาณ พ.ศ. ") + QString::number(firstYear) +
           QStringLiteral(" ถึงปีงบประมาณ พ.ศ. ") + QString::number(lastYear);
}

YearRange firstYearLeft(const YearRange& kept, int typed) {
    YearRange r = kept;
    if (typed == kept.first) return r;
    r.first = typed < kFirstReportYear || typed > kLastReportYear ? kept.first : typed;
    r.last = r.first;
    return r;
}

YearRange lastYearLeft(const YearRange& kept, int typed) {
    YearRange r = kept;
    if (typed == kept.last) return r;
    r.last = typed < kept.first || typed > kLastReportYear ? kept.last : typed;
    return r;
}

ReportBuilt buildCrossYear(int kind, int firstYear, int lastYear) {
    Session& s = session();
    db::Database& db = *s.database();
    ReportBuilt built;
    built.title = reportTitle(kind, firstYear, lastYear);
    const QDate judged(lastYear - 544, 10, 1);
    const std::vector<Kind> kinds = reportedKinds(db);

    // Each year read once, in its own read transaction; folders this session had not open are let go.
    std::vector<std::map<QString, std::vector<Item>>> years;
    for (int y = firstYear; y <= lastYear; ++y) {
        const int yy = y - 2500;
        const bool attached = db.isAttached(db::Folder::Year, yy);
        if (!attached)
            db.attach(db::Folder::Year, yearFolderPath(s.pathdata, twoDigitYear(yy)), db::Use::Shared, yy);
        years.emplace_back();
        try {
            readYear(db, yy, kind, judged, years.back());
        } catch (...) {
            if (!attached) db.detach(db::Folder::Year, yy);
            throw;
        }
        if (!attached) db.detach(db::Folder::Year, yy);
    }

    db::Cursor& subsum = s.work()[QStringLiteral("subsum")];
    subsum.setFilter({});
    auto tx = db.transaction();
    Lines out(subsum.table());
    Decimal grandValue, grandAccumulated, grandNet;
    for (const Kind& k : kinds) {
        out.write(QStringLiteral("ประเภท ") + codeNumber(k.type) + u' ' + k.typeName +
                  QStringLiteral(" ชนิด ") + codeNumber(k.kind) + u' ' + k.kindName);
        Decimal value, accumulated, net;
        const QString key = k.type + k.kind;
        for (const auto& year : years) {
            const auto found = year.find(key);
            if (found == year.end()) continue;
            for (const Item& it : found->second) {
                out.write(it.raykan, &it);
                value += it.value;
                accumulated += it.addAccumulated;
                net += it.addNet;
            }
        }
        out.write(QStringLiteral("          รวม"), nullptr, amount(value), amount(accumulated), amount(net));
        out.afterSubtotal();
        grandValue += value;
        grandAccumulated += accumulated;
        grandNet += net;
    }
    out.write(QStringLiteral("          รวมทั้งหมด(ทุกประเภท/ชนิด)"), nullptr, amount(grandValue),
              amount(grandAccumulated), amount(grandNet));
    out.finish();
    tx.commit();
    built.pages = out.page();
    built.lines = out.written();
    showReportLines();
    return built;
}

void showReportLines() {
    db::Cursor& subsum = session().work()[QStringLiteral("subsum")];
    subsum.setOrder({});
    subsum.setFilter(db::Filter::eq(QStringLiteral("del"), QStringLiteral(" ")));
    subsum.top();
}

bool printCrossYearPage(int page, const QString& title, int kind, PrintTarget target,
                        const QString& pdfFile) {
    Session& s = session();
    s.dta(7) = title;
    s.dta(9) = kind;
    s.dta(8) = page; // the page label of the layout
    db::Cursor& subsum = s.work()[QStringLiteral("subsum")];
    subsum.setOrder({});
    subsum.setFilter(db::Filter::eq(QStringLiteral("del"), QStringLiteral(" ")) &&
                     db::Filter::eq(QStringLiteral("page1"), page));
    struct Back {
        ~Back() { showReportLines(); }
    } back;
    subsum.top();
    return printReport(QStringLiteral("resub104"), QStringLiteral("subsum"), target, true, pdfFile);
}

} // namespace mrv::assets

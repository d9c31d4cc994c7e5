#include "receipt/catalogue.h"

#include "catalogue/goods.h"
#include "catalogue/lookup.h"
#include "catalogue/registers.h"
#include "data/sinka.h"
#include "db/cursor.h"
#include "db/database.h"

namespace mrv::receipt {

namespace {

Kind kindOf(const db::Cursor& c, QChar reg, int yy) {
    const bool consumable = reg == kConsumables;
    const QString y = QString::number(yy);
    Kind k;
    k.registerDigit = reg;
    k.typeCode = c.text(consumable ? QStringLiteral("typepd1") : QStringLiteral("typepd3"));
    k.kindCode = c.text(QStringLiteral("chanit"));
    k.name = c.text(QStringLiteral("n_chanit"));
    k.unit = c.text(QStringLiteral("unit"));
    k.prices = c.text(QStringLiteral("pklang") + y);
    if (consumable) {
        k.size = c.text(QStringLiteral("size"));
        k.place = c.text(QStringLiteral("place"));
        k.code = c.text(QStringLiteral("code"));
        k.high = c.number(QStringLiteral("n_high") + y);
        k.low = c.number(QStringLiteral("n_low") + y);
        k.broughtForward = c.number(QStringLiteral("konglear") + y);
    }
    return k;
}

// The kind table's row `recno`, read on a cursor of its own.
std::optional<Kind> kindAt(db::Database& db, catalogue::Register reg, qint64 recno, int yy) {
    const catalogue::RegisterDef& d = catalogue::registerDef(reg);
    db::Cursor c(db.table(*d.kindTable));
    if (!c.go(recno)) return std::nullopt;
    return kindOf(c, d.digit, yy);
}

} // namespace

TableCatalogue::TableCatalogue(db::Database& db, int yy) : db_(db), yy_(yy) {}

std::optional<Kind> TableCatalogue::kindByBarcode(const QString& code) {
    const std::optional<catalogue::FoundKind> found = catalogue::findKindByBar(db_, code);
    if (!found) return std::nullopt;
    return kindAt(db_, found->reg, found->recno, yy_);
}

std::optional<Kind> TableCatalogue::kind(QChar reg, const QString& typeCode, const QString& kindCode) {
    const std::optional<catalogue::Register> r = catalogue::registerOf(reg);
    if (!r) return std::nullopt;
    const std::optional<qint64> recno = catalogue::findKind(db_, *r, typeCode, kindCode);
    if (!recno) return std::nullopt;
    return kindAt(db_, *r, *recno, yy_);
}

QString TableCatalogue::typeName(QChar reg, const QString& typeCode) {
    const std::optional<catalogue::Register> r = catalogue::registerOf(reg);
    if (!r) return {};
    const std::optional<qint64> recno = catalogue::findType(db_, *r, typeCode);
    if (!recno) return {};
    const catalogue::RegisterDef& d = catalogue::registerDef(*r);
    db::Cursor c(db_.table(*d.typeTable));
    if (!c.go(*recno)) return {};
    return c.text(d.typeName);
}

std::optional<GoodsBarcode> TableCatalogue::goods(const QString& barcode) {
    const std::optional<qint64> recno = catalogue::findGoods(db_, barcode);
    if (!recno) return std::nullopt;
    db::Cursor c(db_.table(data::sinka()));
    if (!c.go(*recno)) return std::nullopt;
    return GoodsBarcode{c.text(QStringLiteral("bar1")), c.text(QStringLiteral("bar2")),
                        c.text(QStringLiteral("n_sinka")), c.text(QStringLiteral("unit"))};
}

std::array<Decimal, 12> referencePrices(const QString& pklang) {
    std::array<Decimal, 12> out{};
    for (int i = 0; i < 12; ++i) {
        const QString slice = pklang.mid(12 * i, 12).trimmed();
        Decimal v;
        if (!slice.isEmpty() && Decimal::tryParse(slice, v)) out[size_t(i)] = v;
    }
    return out;
}

} // namespace mrv::receipt

/*
 * Reads the supplies catalogue for the receipt: kinds, type names and goods barcodes. Each lookup
 * opens a cursor of its own, sets the order of one index tag and seeks the key there. The register
 * digit decides which table, tag and columns are used. A register other than consumables or
 * durables, or a key with no row, gives an empty result instead of an error. The price text a kind
 * carries stays unsplit until referencePrices() cuts it up.
 */
#include "receipt/catalogue.h"

#include "data/sinka.h"
#include "data/typd1.h"
#include "data/typd11.h"
#include "data/typd3.h"
#include "data/typd31.h"
#include "db/codec.h"
#include "db/cursor.h"
#include "db/database.h"

namespace mrv::receipt {

namespace {

// The first row of a tag's order with the key; the cursor stands on it.
bool seek(db::Cursor& c, const QString& tag, const std::vector<db::Value>& key) {
    c.setOrder(tag);
    return c.seek(key);
}

// Reads the row the cursor stands on, so a successful seek() must come first. The yearly columns
// are named by appending the year: yy 68 reads pklang68. A durable kind leaves size, place, code
// and the yearly figures at their defaults.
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

const db::TableDef* kindTable(QChar reg) {
    if (reg == kConsumables) return &data::typd11();
    if (reg == kDurables) return &data::typd31();
    return nullptr;
}

} // namespace

TableCatalogue::TableCatalogue(db::Database& db, int yy) : db_(db), yy_(yy) {}

std::optional<Kind> TableCatalogue::kindByBarcode(const QString& code) {
    // An empty code gives a null QChar, which has no kind table, so at(0) is never reached on an
    // empty string.
    const QChar reg = code.isEmpty() ? QChar() : code.at(0);
    const db::TableDef* def = kindTable(reg);
    if (!def) return std::nullopt;
    db::Cursor c(db_.table(*def));
    if (!seek(c, reg == kConsumables ? QStringLiteral("typd11nd2") : QStringLiteral("typd31nd2"), {code}))
        return std::nullopt;
    return kindOf(c, reg, yy_);
}

std::optional<Kind> TableCatalogue::kind(QChar reg, const QString& typeCode, const QString& kindCode) {
    const db::TableDef* def = kindTable(reg);
    if (!def) return std::nullopt;
    db::Cursor c(db_.table(*def));
    if (!seek(c, reg == kConsumables ? QStringLiteral("typd11nd1") : QStringLiteral("typd31nd1"),
              {typeCode, kindCode}))
        return std::nullopt;
    return kindOf(c, reg, yy_);
}

QString TableCatalogue::typeName(QChar reg, const QString& typeCode) {
    // Needed before the choice below, which would take any digit but the consumables one for
    // durables.
    if (reg != kConsumables && reg != kDurables) return {};
    const bool consumable = reg == kConsumables;
    db::Cursor c(db_.table(consumable ? data::typd1() : data::typd3()));
    if (!seek(c, consumable ? QStringLiteral("typd1nd1") : QStringLiteral("typd3nd1"), {typeCode})) return {};
    return c.text(consumable ? QStringLiteral("typepd1") : QStringLiteral("typepd3"));
}

std::optional<GoodsBarcode> TableCatalogue::goods(const QString& barcode) {
    db::Cursor c(db_.table(data::sinka()));
    if (!seek(c, QStringLiteral("sinkand1"), {barcode})) return std::nullopt;
    return GoodsBarcode{c.text(QStringLiteral("bar1")), c.text(QStringLiteral("bar2")),
                        c.text(QStringLiteral("n_sinka")), c.text(QStringLiteral("unit"))};
}

std::array<Decimal, 12> referencePrices(const QString& pklang) {
    std::array<Decimal, 12> out{};
    for (int i = 0; i < 12; ++i) {
        // Slot i starts at character 12 * i: i = 6 takes characters 72 to 83, the first price
        // without VAT. Past the end of a short text mid() gives an empty string, so the slot stays
        // 0.
        const QString slice = pklang.mid(12 * i, 12).trimmed();
        Decimal v;
        if (!slice.isEmpty() && Decimal::tryParse(slice, v)) out[size_t(i)] = v;
    }
    return out;
}

} // namespace mrv::receipt

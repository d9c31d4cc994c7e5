#pragma once
// What the receipt reads of the supplies catalogue: kinds by their transfer code, type and kind
// names, a kind's details with its yearly figures and twelve reference prices, and goods barcodes.
// The receipt only reads the catalogue; TableCatalogue reads its tables through the engine on
// cursors of its own, so the catalogue cursors of the working set keep their rows and orders.
#include "db/decimal.h"

#include <QString>

#include <array>
#include <memory>
#include <optional>

namespace mrv::db {
class Database;
class Table;
} // namespace mrv::db

namespace mrv::receipt {

// Register digits of a transfer code.
inline const QChar kConsumables = u'1';
inline const QChar kDurables = u'3';

struct Kind {
    QChar registerDigit;
    QString typeCode, kindCode; // 5 and 7 digits
    QString name, unit;         // n_chanit, unit
    // consumables only
    QString size, place, code;
    Decimal high, low, broughtForward; // n_high<yy>, n_low<yy>, konglear<yy>
    QString prices;                    // pklang<yy>: twelve slices of 12 characters

    // "1" or "3" + type code + kind code.
    QString transferCode() const { return registerDigit + typeCode + kindCode; }
};

struct GoodsBarcode {
    QString barcode, transferCode, name, unit; // bar1, bar2, n_sinka, unit
};

class Catalogue {
public:
    virtual ~Catalogue() = default;
    // The kind whose stored transfer code (bar) is `code`, in the register of the code's first digit.
    virtual std::optional<Kind> kindByBarcode(const QString& code) = 0;
    // The kind of a register by type and kind code.
    virtual std::optional<Kind> kind(QChar reg, const QString& typeCode, const QString& kindCode) = 0;
    virtual QString typeName(QChar reg, const QString& typeCode) = 0;
    virtual std::optional<GoodsBarcode> goods(const QString& barcode) = 0;
};

// The catalogue's tables of the data folder, with the yearly columns of fiscal year `yy`.
class TableCatalogue : public Catalogue {
public:
    TableCatalogue(db::Database& db, int yy);
    std::optional<Kind> kindByBarcode(const QString& code) override;
    std::optional<Kind> kind(QChar reg, const QString& typeCode, const QString& kindCode) override;
    QString typeName(QChar reg, const QString& typeCode) override;
    std::optional<GoodsBarcode> goods(const QString& barcode) override;

private:
    db::Database& db_;
    int yy_;
};

// The twelve reference prices of a pklang<yy> text (a blank or unreadable slice reads 0): slots
// 1-6 include VAT, 7-12 exclude it; slots n and n + 6 belong to reference-price source n.
std::array<Decimal, 12> referencePrices(const QString& pklang);

} // namespace mrv::receipt

#pragma once
// The two live registers of the catalogue and what differs between them: the type and kind tables,
// their tags and field names, the names given to new rows and the titles of their messages.
// Register 2 (permanent materials) is discontinued: it has no tables and no code carries its digit.
#include "db/schema.h"

#include <QString>

#include <optional>

namespace mrv::catalogue {

enum class Register { Consumables = 1, Durable = 3 };

struct RegisterDef {
    Register reg;
    QChar digit;                   // "1" or "3": the first character of a transfer code
    const db::TableDef* typeTable; // typd1 / typd3
    const db::TableDef* kindTable; // typd11 / typd31
    QString typeAlias, kindAlias;  // working-set aliases (the table names)
    QString typeName;              // type name field of the type table: typepd1 / typepd3
    QString kindType;              // type code field of the kind table: typepd1 / typepd3
    QString typeTag;               // typd1nd1 / typd3nd1: by type code
    QString kindTag;               // typd11nd1 / typd31nd1: by type and kind code
    QString barTag;                // typd11nd2 / typd31nd2: by transfer code
    QString newTypeName, newKindName;
    QString title; // "วัสดุสิ้นเปลือง" / "ครุภัณฑ์": the title of the number boxes' refusals
    QString registerName; // "บัญชีวัสดุสิ้นเปลือง" / "ทะเบียนครุภัณฑ์"
};

const RegisterDef& registerDef(Register r);
// The register of a digit "1" or "3" (a register box, the first character of a code); none else.
std::optional<Register> registerOf(QChar digit);
int number(Register r);

} // namespace mrv::catalogue

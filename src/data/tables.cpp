/*
 * Groups pointers to the table definitions into one list per storage folder, and tablesOf picks a
 * list by the folder value. Each list is a function-local static, built on the first call and
 * shared by reference afterwards, so no definition is needed before main starts. The lists hold
 * addresses, not copies, so a definition must outlive them.
 */
#include "data/tables.h"

#include "data/address.h"
#include "data/back_pd.h"
#include "data/boko.h"
#include "data/bokoso.h"
#include "data/chk101.h"
#include "data/da.h"
#include "data/excel_1.h"
#include "data/excel_2.h"
#include "data/excel_skr1.h"
#include "data/group.h"
#include "data/kaddress.h"
#include "data/kgroup.h"
#include "data/lichkout.h"
#include "data/lisub.h"
#include "data/login.h"
#include "data/master1.h"
#include "data/master2.h"
#include "data/master3.h"
#include "data/mysystem.h"
#include "data/namebu.h"
#include "data/namepas.h"
#include "data/open_pd.h"
#include "data/prtemp1.h"
#include "data/ran.h"
#include "data/screenpic.h"
#include "data/sinka.h"
#include "data/srupngob.h"
#include "data/sub.h"
#include "data/subsum.h"
#include "data/tpd11tmp.h"
#include "data/tpd12tmp.h"
#include "data/tpd1tmp.h"
#include "data/tpd31tmp.h"
#include "data/tpd32tmp.h"
#include "data/tpd3tmp.h"
#include "data/typd1.h"
#include "data/typd11.h"
#include "data/typd12.h"
#include "data/typd3.h"
#include "data/typd31.h"
#include "data/typd32.h"

namespace mrv::data {

const TableList& dataFolderTables() {
    // List order is not lock order: typd11 (rank 214) stands before typd3 (213).
    static const TableList t{&open_pd(), &back_pd(), &kaddress(), &kgroup(), &login(), &ran(),
                             &sinka(),   &typd1(),   &typd11(),   &typd3(),  &typd31()};
    return t;
}

const TableList& yearFolderTables() {
    // typd12 and typd32 belong here, while the catalogue tables they refer to are in the data
    // folder's list.
    static const TableList t{&address(), &group(),   &namebu(), &namepas(), &bokoso(), &boko(),  &master1(),
                             &master2(), &master3(), &typd12(), &typd32(),  &sub(),    &lisub(), &lichkout()};
    return t;
}

const TableList& localTables() {
    static const TableList t{&mysystem(), &prtemp1(),  &screenpic(), &da(),       &tpd1tmp(),
                             &tpd11tmp(), &tpd12tmp(), &tpd3tmp(),   &tpd31tmp(), &tpd32tmp(),
                             &subsum(),   &chk101(),   &excel_1(),   &excel_2(),
                             &excel_skr1(), &srupngob()};
    return t;
}

const TableList& localWorkCopies() {
    // These six also stand in localTables, so a new work copy has to be entered in both lists.
    static const TableList t{&tpd1tmp(), &tpd11tmp(), &tpd12tmp(), &tpd3tmp(), &tpd31tmp(), &tpd32tmp()};
    return t;
}

const TableList& tablesOf(db::Folder folder) {
    switch (folder) {
    case db::Folder::Data:
        return dataFolderTables();
    case db::Folder::Year:
        return yearFolderTables();
    case db::Folder::Local:
        // Leaves the switch for the final return, which also catches a value outside the three
        // enumerators, so every path returns a list.
        break;
    }
    return localTables();
}

} // namespace mrv::data

// The database as a module of its own, loaded at the first use of the
// user's store: Qt SQL comes with it, not with every start.
#include "storage/sqlstore.h"

extern "C" Q_DECL_EXPORT tarnovel::storage::Store* tarnovelOpenStore(const QString& path) {
    return new tarnovel::storage::SqlStore(path);
}

// The module's entries, called by the host when it loads and unloads the
// module. Pellisk registers no services yet.
#include <QtGlobal>

extern "C" Q_DECL_EXPORT bool TarvolaRegisterServices() { return true; }

extern "C" Q_DECL_EXPORT void TarvolaUnregisterServices() {}

#pragma once

#include <QCoro/QCoroTask>

namespace KelvaneData {
class BackupSync;
}

namespace VTKelvane {

class LauncherDialog;

/// Asks for the FTP login when none is stored, or else whether to upload or download, does it and tells the result.
QCoro::Task<> RunSyncFlow(KelvaneData::BackupSync& sync, LauncherDialog& dialog);

}  // namespace VTKelvane

#include "VTKelvane/InstanceLock.h"

#include <QStandardPaths>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "KelvaneDataCore/Foundation/File.h"

namespace VTKelvane {

bool TakeInstanceLock(const std::string& name) {
    const std::filesystem::path folder =
        QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation).toStdString();
    const std::filesystem::path path = folder / (name + ".lock");
    // Closed on exec, or a browser or game that we start would hold the lock after we have gone.
    const int descriptor = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (descriptor < 0)
        KelvaneDataCore::ThrowFileError("open", path);
    if (flock(descriptor, LOCK_EX | LOCK_NB) == 0)
        return true;
    close(descriptor);
    return false;
}

}  // namespace VTKelvane

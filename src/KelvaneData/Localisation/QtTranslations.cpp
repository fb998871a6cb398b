#include "KelvaneData/Localisation/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>
#include <memory>
#include <vector>

#include "KelvaneData/Localisation/Languages.h"
#include "KelvaneDataCore/Foundation/Logging.h"

namespace KelvaneData {
namespace {

/// The two labels of Qt Quick's file picker, which Qt's own translations leave in English, from the language files.
class PickerLabels : public QTranslator {
public:
    using QTranslator::QTranslator;

    QString translate(const char* context, const char* sourceText, const char*, int) const override {
        if (qstrcmp(context, "FileDialog") != 0)
            return {};
        if (qstrcmp(sourceText, "File name") == 0)
            return Languages::GetString(TextId::PickerFileName);
        if (qstrcmp(sourceText, "Filter") == 0)
            return Languages::GetString(TextId::PickerFilter);
        return {};
    }

    bool isEmpty() const override { return false; }
};

}  // namespace

void UseQtTranslations(const std::string& iso) {
    QCoreApplication* application = QCoreApplication::instance();
    if (!application)
        return;
    // Translators belong to the application's thread, whichever thread the language was chosen on.
    QMetaObject::invokeMethod(application, [application, iso] {
        // The application owns them, and deletes them when it ends: those of an application that has ended are gone.
        static std::vector<QPointer<QTranslator>> installed;
        for (const QPointer<QTranslator>& translator : installed) {
            if (translator) {
                QCoreApplication::removeTranslator(translator);
                delete translator.data();
            }
        }
        installed.clear();

        const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
        // The standard buttons' texts are Qt's own, and so are some of its Quick dialogs' labels.
        for (const char* module : {"qtbase", "qtdeclarative"}) {
            auto translator = std::make_unique<QTranslator>(application);
            if (translator->load(QLocale(QString::fromStdString(iso)), module, "_", folder)) {
                QCoreApplication::installTranslator(translator.get());
                installed.push_back(translator.release());
            } else if (iso != "en") {
                KelvaneDataCore::Logging::Write("Qt's " + std::string(module) + " has no texts in " + iso + " in " +
                                                folder.toStdString() + ".");
            }
        }
        installed.push_back(new PickerLabels(application));
        QCoreApplication::installTranslator(installed.back());
    });
}

}  // namespace KelvaneData

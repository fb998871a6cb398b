// HTML laid out and painted as the description pane and the help pages show it.
#include <QGuiApplication>
#include <QImage>

#include "Support/Fuzzing.h"
#include "UILibrary/Html/HtmlLayout.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static int argc = 1;
    static char name[] = "Html";
    static char* argv[] = {name, nullptr};
    static const bool offscreen = qputenv("QT_QPA_PLATFORM", "offscreen");
    // Never destroyed, as in the program, where the fonts and pictures it holds live as long as the process.
    static const QGuiApplication* const application = new QGuiApplication(argc, argv);
    (void)offscreen;
    (void)application;

    const UILibrary::HtmlSource source{
        .Html = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)),
        .PictureFolder = QString::fromStdString((Fuzzing::Scratch() / "Pictures").string()),
        .Look = {.Font = QFont("DejaVu Sans", 12), .PictureUnreadableText = ":path:", .PictureMissingText = ":path:"},
        .TextColor = Qt::white};
    const std::atomic_bool cancelled = false;
    const std::unique_ptr<UILibrary::HtmlLayout> layout = UILibrary::HtmlLayout::Make(source, {600, 400}, cancelled);
    if (!layout)
        return 0;
    QImage picture(600, 400, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&picture);
    layout->Paint(painter, QRect(0, 0, 600, std::min(layout->Height(), 4000)));
    layout->LinkAt({10, 10});
    layout->TopOf("top");
    return 0;
}

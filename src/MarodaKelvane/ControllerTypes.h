/*
 * Makes classes of KelvaneData known to QML from the outside, so that they need no QML
 * registration macros of their own. Each struct is an empty wrapper that exists for its macros:
 * QML_FOREIGN points the registration at the real class, QML_NAMED_ELEMENT sets the name that QML
 * sees, and QML_UNCREATABLE holds the message given when QML tries to instantiate it. Objects
 * reach the layouts from C++ instead, and the registered names let QML resolve their types.
 */
#pragma once

#include <QtQml/qqml.h>

#include "KelvaneData/MainClass.h"

// The controller's types as the layouts see them: they read their properties and call their invokables, and create
// none of them.
namespace MarodaKelvane::ControllerTypes {

struct MainClassType {
    // Needed although the struct has no properties: moc records the QML macros below as class
    // information, which it does only for a type with a meta-object.
    Q_GADGET
    QML_FOREIGN(KelvaneData::MainClass)
    QML_NAMED_ELEMENT(MainClass)
    QML_UNCREATABLE("The controller has it.")
};

struct PanelStateType {
    Q_GADGET
    QML_FOREIGN(KelvaneData::PanelState)
    QML_NAMED_ELEMENT(PanelState)
    QML_UNCREATABLE("The controller has it.")
};

struct FirstRunWindowType {
    Q_GADGET
    QML_FOREIGN(KelvaneData::FirstRunWindow)
    QML_NAMED_ELEMENT(FirstRunWindow)
    QML_UNCREATABLE("The controller has it.")
};

struct EditorsPageType {
    Q_GADGET
    QML_FOREIGN(KelvaneData::EditorsPage)
    QML_NAMED_ELEMENT(EditorsPage)
    QML_UNCREATABLE("The controller has it.")
};

struct EditorRowModelType {
    Q_GADGET
    QML_FOREIGN(KelvaneData::EditorRowModel)
    QML_NAMED_ELEMENT(EditorRowModel)
    QML_UNCREATABLE("The controller has it.")
};

struct PackageListType {
    Q_GADGET
    QML_FOREIGN(KelvaneData::PackageList)
    QML_NAMED_ELEMENT(PackageList)
    QML_UNCREATABLE("The controller has it.")
};

struct PackageOptionUIType {
    Q_GADGET
    QML_FOREIGN(KelvaneData::PackageOptionUI)
    QML_NAMED_ELEMENT(PackageOptionUI)
    QML_UNCREATABLE("The controller has it.")
};

struct ListButtonModelType {
    Q_GADGET
    QML_FOREIGN(KelvaneData::ListButtonModel)
    QML_NAMED_ELEMENT(ListButtonModel)
    QML_UNCREATABLE("The controller has it.")
};

struct DescriptionPaneType {
    Q_GADGET
    QML_FOREIGN(KelvaneData::DescriptionPane)
    QML_NAMED_ELEMENT(DescriptionPane)
    QML_UNCREATABLE("The controller has it.")
};

struct HelpPagesType {
    Q_GADGET
    QML_FOREIGN(KelvaneData::HelpPages)
    QML_NAMED_ELEMENT(HelpPages)
    QML_UNCREATABLE("The controller has it.")
};

struct SavesManagerType {
    Q_GADGET
    QML_FOREIGN(KelvaneData::SavesManager)
    QML_NAMED_ELEMENT(SavesManager)
    QML_UNCREATABLE("The controller has it.")
};

struct UpdateCheckType {
    Q_GADGET
    QML_FOREIGN(KelvaneData::UpdateCheck)
    QML_NAMED_ELEMENT(UpdateCheck)
    QML_UNCREATABLE("The controller has it.")
};

struct BackgroundsType {
    Q_GADGET
    QML_FOREIGN(KelvaneData::Backgrounds)
    QML_NAMED_ELEMENT(Backgrounds)
    QML_UNCREATABLE("The controller has it.")
};

struct SnowViewModelType {
    Q_GADGET
    QML_FOREIGN(KelvaneData::SnowViewModel)
    QML_NAMED_ELEMENT(SnowViewModel)
    QML_UNCREATABLE("The controller has it.")
};

// The explicit name matters because a plain QML_ELEMENT would register the wrapper's own name:
// layouts refer to Countdown, not CountdownType.
struct CountdownType {
    Q_GADGET
    QML_FOREIGN(KelvaneData::Countdown)
    QML_NAMED_ELEMENT(Countdown)
    QML_UNCREATABLE("The controller has it.")
};

}  // namespace MarodaKelvane::ControllerTypes

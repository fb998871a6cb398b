/*
 * Builds small item trees and counts treeChanged signals to pin down when the watcher speaks. An
 * item here has two links: the QObject parent that deletes it and the parent item under which it
 * shows. The tests part the two to tell moving from destroying.
 */
#include <gtest/gtest.h>

#include "MarodaKelvane/ItemTreeWatch.h"

namespace {

using MarodaKelvane::ItemTreeWatch;

/// An item under `parent`, which owns it.
QQuickItem* Under(QQuickItem* parent) {
    auto* item = new QQuickItem(parent);
    item->setParentItem(parent);
    return item;
}

TEST(ItemTreeWatch, TellsOfEachItemThatComesOrGoesAnywhereInTheTreeAndOfNoneOutsideIt) {
    QQuickItem root;
    QQuickItem outside;
    QQuickItem* panel = Under(&root);
    QQuickItem* row = Under(panel);
    ItemTreeWatch watch;
    watch.SetItem(&root);
    int changes = 0;
    QObject::connect(&watch, &ItemTreeWatch::treeChanged, [&] { ++changes; });

    QQuickItem* mark = Under(row);
    EXPECT_EQ(changes, 1) << "made deep in the tree";
    delete mark;
    EXPECT_EQ(changes, 2) << "destroyed";

    row->setParentItem(&outside);
    EXPECT_EQ(changes, 3) << "taken out";
    Under(row);
    EXPECT_EQ(changes, 3) << "what was taken out is no longer watched";

    row->setParentItem(&root);
    EXPECT_EQ(changes, 4) << "put back elsewhere";
    Under(row);
    EXPECT_EQ(changes, 5) << "watched again";

    Under(Under(panel));
    EXPECT_EQ(changes, 7);
    // Six items go here: panel, the two just made under it, row and its two children. The count
    // rises by two only, from 7 to 9.
    delete panel;  // a whole branch, and the row that it owns though it shows elsewhere
    EXPECT_EQ(changes, 9);
}

TEST(ItemTreeWatch, LetsGoOfATreeWhoseTopIsDestroyed) {
    QQuickItem outside;
    QQuickItem* child = nullptr;
    ItemTreeWatch watch;
    int changes = 0;
    QObject::connect(&watch, &ItemTreeWatch::treeChanged, [&] { ++changes; });
    {
        QQuickItem root;
        child = Under(&root);
        child->setParent(&outside);  // outlives the tree
        watch.SetItem(&root);
    }
    EXPECT_EQ(watch.Item(), nullptr);
    // Whether the top's own destruction signals is left open; only silence afterwards is checked.
    const int told = changes;
    child->setParentItem(&outside);
    Under(child);
    EXPECT_EQ(changes, told);
}

}  // namespace

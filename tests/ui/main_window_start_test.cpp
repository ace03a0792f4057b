#include "ui/program_fixture.h"

#include "core/database.h"
#include "ui/MainUnit.h"
#include "ui/list_box.h"
#include "ui/status_bar.h"

#include <QAction>
#include <QListView>

namespace {

using StartTest = ProgramTest;

TEST_F(StartTest, StartsLockedAndNewDatabaseUnlocks) {
    Spusti();
    TMainForm& h = Hlavne();
    EXPECT_EQ(h.Databaza(), nullptr);
    EXPECT_FALSE(h.DatabazaUlozitItem->isEnabled());
    EXPECT_FALSE(h.JedlaListBox->isEnabled());
    EXPECT_TRUE(h.DatabazaNovaItem->isEnabled());

    NovaDatabaza(QStringLiteral("abc"));
    ASSERT_NE(h.Databaza(), nullptr);
    EXPECT_EQ(h.StatusBar->Text(0), QStringLiteral(" neuložené"));
    EXPECT_EQ(h.StatusBar->Text(1), QStringLiteral(" abc"));
    EXPECT_EQ(h.StatusBar->Text(2), QStringLiteral(" veľkosť: 21 B"));
    EXPECT_EQ(h.StatusBar->Text(3), QStringLiteral(" jedlá: 0, potraviny: 0"));
    EXPECT_TRUE(h.JedlaListBox->isEnabled());
}

} // namespace

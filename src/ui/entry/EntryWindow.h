#pragma once

#include "core/entry/EntryModel.h"
#include "core/foundation/Clock.h"
#include "core/foundation/UiServices.h"
#include "core/state/AppState.h"
#include "ui/foundation/SecondaryWindow.h"
#include "ui/foundation/TypingLimitEdit.h"

#include <array>

class QButtonGroup;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace larkwell::ui {

class EntryComboBox;

// The entry window, where people are added, changed and deleted. It edits a working copy of
// the ten rows; Accept writes the people and currency files, reloads the table and makes the
// main window follow the row selected here.
//
// Built afresh from the shared state each time it opens: the main window creates it with
// Qt::WA_DeleteOnClose, calls show() and, when it is open already, only raises it.
class EntryWindow : public SecondaryWindow {
    Q_OBJECT
  public:
    EntryWindow(AppState &state, UiServices &ui, const Clock &clock, MainWindowLink &main,
                QWidget *parent = nullptr);
    ~EntryWindow() override;

    // The working copy and the field texts, as the window shows them.
    [[nodiscard]] const EntryModel &model() const noexcept { return model_; }

  protected:
    void closeEvent(QCloseEvent *event) override;
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    // Esc is Cancel, wherever the focus is.
    void escapePressed() override;

  private:
    void buildControls();
    void fillFromModel();
    void showRow(int row);
    void showFields();
    void showEntry(EntryField field);

    void selectRow(int row, bool focusName = true);
    void onFieldFocused(EntryField field);
    void onTyped(EntryField field, const QString &text);
    void onPicked(EntryField field, const QString &text);
    void onDeletePersonAbove();
    void onAccept();
    void onCancel();
    void onHelp();
    // The question that offers to end the program when no name is entered.
    void askToEndProgram();

    [[nodiscard]] QListWidget *listOf(EntryField field) const;
    [[nodiscard]] EntryComboBox *comboOf(EntryField field) const;

    AppState &state_;
    UiServices &ui_;
    MainWindowLink &main_;
    EntryModel model_;
    bool selecting_ = false; // the lists' highlight is being set from code
    bool ending_ = false;    // the user chose to end the program: closing is no longer refused
    bool followed_ = false;  // the main window already follows the row selected here

    // Instruction and the three steps.
    QLabel *Label7 = nullptr;  // "Enter quit dates ... You MUST enter a name!"
    QLabel *Label23 = nullptr; // "As easy as 1-2-3!", title of the three steps
    QLabel *Label20 = nullptr; // step number "1"
    QLabel *Label21 = nullptr; // step number "2"
    QLabel *Label22 = nullptr; // step number "3"
    QLabel *Label16 = nullptr; // step 1: "Select a row here -->"
    QLabel *Label17 = nullptr; // step 2: "...to put the new info here..."
    QLabel *Label19 = nullptr; // step 3: "...when done click here! -->"

    // Column headers above the lists.
    QLabel *Label12 = nullptr; // "Name"
    QLabel *Label18 = nullptr; // "Date Quit"
    QLabel *Label15 = nullptr; // "Time"
    QLabel *Label14 = nullptr; // "Cigs per day"
    QLabel *Label13 = nullptr; // "Cost per pack"
    QLabel *Label24 = nullptr; // "Currency"

    std::array<QRadioButton *, personCount> Option1{}; // one per row: Click selects the row
    QButtonGroup *optionGroup_ = nullptr;              // makes the ten buttons one group

    QListWidget *List1 = nullptr; // names; Click selects that row
    QListWidget *List2 = nullptr; // quit dates
    QListWidget *List3 = nullptr; // quit times (hour, minute and second fields)
    QListWidget *List4 = nullptr; // cigarettes per day
    QListWidget *List5 = nullptr; // cost per pack
    QListWidget *List6 = nullptr; // currency symbols

    // Captions over the entry fields.
    QLabel *Label8 = nullptr;  // "Name"
    QLabel *Label1 = nullptr;  // "Date Quit"
    QLabel *Label2 = nullptr;  // "Hour"
    QLabel *Label3 = nullptr;  // "Minute"
    QLabel *Label4 = nullptr;  // "Second"
    QLabel *Label5 = nullptr;  // "Cigs per day"
    QLabel *Label6 = nullptr;  // "Cost per pack"
    QLabel *Label25 = nullptr; // "Currency"

    TypingLimitEdit *Text1_0 = nullptr; // "Text1(0)": the name, 20 characters typed at most
    EntryComboBox *Combo1_0 = nullptr;  // "Combo1(0)": the quit date
    EntryComboBox *Combo2_0 = nullptr;  // "Combo2(0)": the hour
    EntryComboBox *Combo3_0 = nullptr;  // "Combo3(0)": the minute
    EntryComboBox *Combo4_0 = nullptr;  // "Combo4(0)": the second
    EntryComboBox *Combo5_0 = nullptr;  // "Combo5(0)": cigarettes per day
    EntryComboBox *Combo6_0 = nullptr;  // "Combo6(0)": cost per pack
    EntryComboBox *Combo7 = nullptr;    // the currency symbol

    QPushButton *Command1 = nullptr; // "Accept": write the files and close
    QPushButton *Command2 = nullptr; // "Cancel": close without writing
    QPushButton *Command3 = nullptr; // "Help"
    QPushButton *Command4 = nullptr; // "Delete Person Above": empties the selected name

    // Notes on the formats.
    QLabel *Label9 = nullptr;  // the date format
    QLabel *Label11 = nullptr; // the time format
    QLabel *Label10 = nullptr; // "If you enter a different date format ..."
};

} // namespace larkwell::ui

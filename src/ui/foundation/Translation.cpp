// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/foundation/Translation.h"

#include "core/foundation/Translate.h"
#include "ui/foundation/QtText.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

#include <vector>

namespace larkwell::ui {

namespace {

// The translators of the program's own texts, newest first, as the toolkit asks them.
std::vector<QPointer<QTranslator>> &programTranslators() {
    static std::vector<QPointer<QTranslator>> translators;
    return translators;
}

// The shown form of a text (a numerus form with its "%n" in it), or an empty string where no
// translator of the program has one.
QString lookUp(const char *context, const char *source, int n) {
    for (const QPointer<QTranslator> &translator : programTranslators()) {
        if (translator.isNull())
            continue;
        QString shown = translator->translate(context, source, nullptr, n);
        if (!shown.isEmpty())
            return shown;
    }
    return {};
}

std::optional<std::string> coreHook(const char *context, const char *source, int n) {
    const QString shown = lookUp(context, source, n);
    if (shown.isEmpty())
        return std::nullopt;
    return shown.toStdString();
}

} // namespace

QStringList translationFolders() {
    const QString program = QCoreApplication::applicationDirPath();
    return {program + QStringLiteral("/" LARKWELL_TRANSLATIONS_FROM_PROGRAM),
            QStringLiteral("/usr/share/larkwell/translations")};
}

void installProgramTranslator(QTranslator *translator) {
    QCoreApplication::installTranslator(translator);
    programTranslators().insert(programTranslators().begin(), QPointer<QTranslator>(translator));
    setTranslationHook(&coreHook);
}

bool loadEnglishPluralForms(const QStringList &folders) {
    static QPointer<QTranslator> english;
    if (!english.isNull())
        return true;
    auto *translator = new QTranslator(QCoreApplication::instance());
    for (const QString &folder : folders) {
        if (translator->load(QStringLiteral("larkwell_en"), folder)) {
            QCoreApplication::installTranslator(translator);
            english = translator;
            return true;
        }
    }
    delete translator;
    return false;
}

void removeProgramTranslator(QTranslator *translator) {
    QCoreApplication::removeTranslator(translator);
    std::erase_if(programTranslators(), [translator](const QPointer<QTranslator> &installed) {
        return installed.isNull() || installed.data() == translator;
    });
    if (programTranslators().empty())
        setTranslationHook(nullptr);
}

QStringList showInLanguage(const QString &language, const QStringList &folders) {
    QStringList problems;
    // The English forms of the windows' counted texts ("1 minute", "3 minutes"), under every
    // language, so that a text another language lacks still reads right. Not a program
    // translator: the core's counts keep the English wording the code builds.
    if (!loadEnglishPluralForms(folders))
        problems << QStringLiteral("no translation larkwell_en.qm in %1")
                        .arg(folders.join(QStringLiteral(", ")));
    if (language == QLatin1String("en"))
        return problems;
    // Kept for the whole run, as the application is.
    auto *program = new QTranslator(QCoreApplication::instance());
    bool loaded = false;
    for (const QString &folder : folders) {
        if (program->load(QStringLiteral("larkwell_") + language, folder)) {
            loaded = true;
            break;
        }
    }
    if (loaded)
        installProgramTranslator(program);
    else
        problems << QStringLiteral("no translation larkwell_%1.qm in %2")
                        .arg(language, folders.join(QStringLiteral(", ")));
    auto *toolkit = new QTranslator(QCoreApplication::instance());
    if (toolkit->load(QStringLiteral("qtbase_") + language,
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(toolkit);
    else
        problems << QStringLiteral("no translation qtbase_%1.qm in %2 (Debian: "
                                   "qt6-translations-l10n)")
                        .arg(language, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    return problems;
}

QString countText(const char *context, const char *source, int n, const QString &english) {
    QString shown = lookUp(context, source, n);
    if (shown.isEmpty())
        return english;
    shown.replace(QStringLiteral("%Ln"), QLocale().toString(n));
    shown.replace(QStringLiteral("%n"), QString::number(n));
    return shown;
}

} // namespace larkwell::ui

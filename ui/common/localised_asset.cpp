// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonavista developers

#include "ui/common/localised_asset.h"

#include <QCoreApplication>
#include <QFile>

namespace sonavista::ui {

QString LocalisedAsset(const QString& name)
{
    // The pictures follow whichever translation is installed, as the texts do, so the
    // language is asked of the translation itself rather than of the locale.
    //: The two-letter code (ISO 639) of the language of this translation: "de" for German. The
    //: program shows the pictures drawn for that language.
    const QString language = QCoreApplication::translate("sonavista::ui::LocalisedAsset", "en");
    const QString english = QStringLiteral(":/assets/") + name;
    if (language == u"en" || language.contains(u'/'))
        return english;
    const QString localised = QStringLiteral(":/assets/%1/%2").arg(language, name);
    return QFile::exists(localised) ? localised : english;
}

}  // namespace sonavista::ui

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonavista developers

#include "abusive_texts.h"

#include <iterator>

namespace sonavista::soak {

namespace {

// Each at or just beyond an edge of what a double holds or of what the rules accept.
const char16_t* const kRangeEdges[] = {
    u"1E308", u"1e308", u"-1E308", u"1E309", u"1E+308", u"9.99999999999999E+307",
    u"1.79769313486232E+308", u"-1.79769313486232E+308", u"1.79769313486233E+308", u"1.7976931348623157E308",
    u"4.94065645841247E-324", u"4.9E-324", u"2.2250738585072E-308", u"1E-323", u"1e-400", u"-1E-400",
    u"-0", u"+0", u"0.0", u"-0.0E5", u"000", u".0", u"0.", u"0E0", u"1E-99999999999", u"1E99999999999",
};

// Texts the rules refuse, some of them accepted by other number readers.
const char16_t* const kJunk[] = {
    u"", u" ", u"   ", u"abc", u"1a", u"e5", u"E", u".", u"-", u"+", u"+-1", u"--1", u"1.2.3", u"1,5", u"144,5",
    u"1 2", u"1e", u"1e+", u"1E-", u"0x1A", u"1_000", u"1'000", u"inf", u"-inf", u"+INF", u"Infinity", u"nan",
    u"NaN", u"-nan", u"nan(0x1)", u"1d5", u"1D5", u"&H10", u"12\u00a0", u"\u00a012", u"1\u2009000", u"\u221212",
    u"\uff11\uff12", u"1e\u0665", u"12 inches", u"Z",
};

// Digits the rules do not read: Arabic-Indic, extended Arabic-Indic, Devanagari, fullwidth,
// superscripts and fractions, and mathematical digits outside the Basic Multilingual Plane.
const char16_t* const kOtherScriptDigits[] = {
    u"\u0661\u0664\u0664", u"\u0661\u066b\u0665", u"\u06f1\u06f9\u06f2", u"\u0967\u096a\u096a",
    u"\uff11\uff14\uff14", u"\u00b2", u"\u00bd", u"1\u00b2", u"\U0001d7d9\U0001d7da", u"\u0661E\u0663\u0660\u0668",
};

const char kMixAlphabet[] = "0123456789012345678901234567890123456789+-..eEE  ,aZx";

}  // namespace

QString AbusiveTexts::spaced(const QString& text)
{
    QString result = text;
    if (chance(10))
        result.prepend(QString(below(3) + 1, u' '));
    if (chance(10))
        result.append(QString(below(3) + 1, u' '));
    return result;
}

QString AbusiveTexts::number()
{
    QString text;
    if (chance(15))
        text += chance(50) ? u'-' : u'+';
    text += QString::number(below(chance(50) ? 400 : 100'000));
    if (chance(40))
        text += u'.' + QString::number(below(1000));
    return spaced(text);
}

QString AbusiveTexts::exponentForm()
{
    QString text = chance(20) ? QStringLiteral("-") : QString();
    text += QString::number(below(10));
    if (chance(50))
        text += u'.' + QString::number(below(100'000));
    text += chance(50) ? u'E' : u'e';
    if (chance(60))
        text += chance(50) ? u'-' : u'+';
    // Orders around the edges of the double range are the interesting ones.
    const int orders[] = {0, 1, 5, 15, 16, 99, 290, 300, 307, 308, 309, 310, 320, 323, 324, 330, 400, 999};
    text += QString::number(orders[below(static_cast<int>(std::size(orders)))]);
    return spaced(text);
}

QString AbusiveTexts::rangeEdge()
{
    return QString::fromUtf16(kRangeEdges[below(static_cast<int>(std::size(kRangeEdges)))]);
}

QString AbusiveTexts::manyDigits()
{
    const int digits = 300 + below(120);
    switch (below(3)) {
    case 0:  // around 1E300 to 1E420
        return QString::number(below(9) + 1) + QString(digits, u'0');
    case 1:  // tiny: a single digit far behind the point
        return QStringLiteral("0.") + QString(digits, u'0') + QString::number(below(9) + 1);
    default:
        return QString(digits, u'9');
    }
}

QString AbusiveTexts::junk() { return QString::fromUtf16(kJunk[below(static_cast<int>(std::size(kJunk)))]); }

QString AbusiveTexts::otherScriptDigits()
{
    return QString::fromUtf16(kOtherScriptDigits[below(static_cast<int>(std::size(kOtherScriptDigits)))]);
}

QString AbusiveTexts::randomMix()
{
    QString text;
    const int length = below(kLongestTypedChars) + 1;
    for (int i = 0; i < length; ++i)
        text += QChar::fromLatin1(kMixAlphabet[below(static_cast<int>(std::size(kMixAlphabet)) - 1)]);
    return text;
}

QString AbusiveTexts::longText()
{
    const int n = kLongTextChars;
    switch (below(6)) {
    case 0:
        return QString(n, u'1');
    case 1:  // one in the last place: 1E-9998
        return QStringLiteral("0.") + QString(n - 3, u'0') + u'1';
    case 2:  // a long way round to 1
        return u'1' + QString(n - 9, u'0') + QStringLiteral("E-") + QString::number(n - 9);
    case 3:
        return QString(n, u' ');
    case 4:
        return QString(n, u'\u0661');
    default: {
        QString text;
        text.reserve(n);
        for (int i = 0; i < n; ++i)
            text += QChar(u'a' + below(26));
        return text;
    }
    }
}

QString AbusiveTexts::typed()
{
    const int pick = below(100);
    if (pick < 35)
        return number();
    if (pick < 50)
        return exponentForm();
    if (pick < 62)
        return rangeEdge();
    if (pick < 80)
        return junk();
    if (pick < 90)
        return otherScriptDigits();
    return randomMix();
}

QString AbusiveTexts::measurement()
{
    const int pick = below(100);
    if (pick < 50)
        return number();
    if (pick < 80)
        return exponentForm();
    return rangeEdge();
}

QString AbusiveTexts::pasted()
{
    const int pick = below(100);
    if (pick < 20)
        return longText();
    if (pick < 35)
        return manyDigits();
    return typed();
}

}  // namespace sonavista::soak

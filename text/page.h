// The fixed texts of the applet page Rezolv.htm, in the order the page
// stands: its head, the closing part with the buttons' legend, and the
// frames of the copied move list and of the red message.
#ifndef QARO_TEXT_PAGE_H_
#define QARO_TEXT_PAGE_H_

#include <string_view>

namespace qaro::text {

// The page head, up to the open move value. The title and the META lines
// take the program, the author and the contact between their two pieces.
inline constexpr std::string_view kPageOpening[] = {"<HTML>", "<HEAD>"};
inline constexpr std::string_view kTitleStart =
    "<TITLE>Rezolvarea Cubului Rubik, generat&atilde; de ";
inline constexpr std::string_view kTitleEnd = "</TITLE>";
inline constexpr std::string_view kMetaStart = "<META content=\"";
inline constexpr std::string_view kGeneratorEnd = "\" name=GENERATOR>";
inline constexpr std::string_view kCopyrightEnd = "\" name=COPYRIGHT>";
inline constexpr std::string_view kContactEnd = "\" name=CONTACT>";
inline constexpr std::string_view kPageBodyOpening[] = {
    "</HEAD>",
    "<BODY bgColor=#ffffff>",
    "<TABLE align=\"CENTER\" border=\"0\" cellspacing=\"0\" cellpadding=\"0\" width=\"40%\">",
    "<TR>",
    "<TD align=\"center\">",
};
// Without line ends: pos value, then the open move value.
inline constexpr std::string_view kPosValueStart =
    "<APPLET align=CENTER code=lrubik.class height=145 width=125><PARAM NAME=\"pos\" VALUE=\"";
inline constexpr std::string_view kMoveValueStart = "\"><PARAM NAME=\"move\" VALUE=\"";

// The closing part after the move value, each a line.
inline constexpr std::string_view kClosingLines[] = {
    "\"><PARAM NAME=\"align\" VALUE=\"right\"><PARAM NAME=\"code\" VALUE=\"lrubik.class\">",
    "<PARAM NAME=\"height\" VALUE=\"145\"><PARAM NAME=\"width\" VALUE=\"125\"><PARAM NAME=\"codeBase\" VALUE=\"./\">",
    "</APPLET>",
    "</TD>",
    "</TR>",
    "<TR>",
    "<TD align=\"center\">",
    "<IMG SRC=\"butoane.gif\"><FONT FACE=\"ARIAL\" SIZE=\"2\">&nbsp;&nbsp;&nbsp;</font>",
    "</TD>",
    "</TR>",
    "<TR>",
    "<TD align=\"center\" bgColor=\"#ffff44\">",
    "<TABLE align=\"CENTER\" border=\"1\" cellspacing=\"5\" cellpadding=\"0\" width=\"100%\">",
    "<TR>",
    "<TD align=\"center\" colspan=\"2\">",
    "<FONT FACE=\"ARIAL\" SIZE=\"2\"><B>Instructiuni de folosire</B></font>",
    "</TD>",
    "</TR>",
};

// One legend row per button; its lines around the number and description.
inline constexpr std::string_view kLegendRowStart = "<TR>";
inline constexpr std::string_view kFirstButtonCell = "<TD align=\"left\" width=\"60\">";
inline constexpr std::string_view kButtonCell = "<TD align=\"left\">";
inline constexpr std::string_view kButtonNumberStart = "<FONT FACE=\"ARIAL\" SIZE=\"2\"><B>Buton ";
inline constexpr std::string_view kButtonNumberEnd = ":</B></FONT>";
inline constexpr std::string_view kCellEnd = "</TD>";
inline constexpr std::string_view kDescriptionCell = "<TD align=\"left\">";
inline constexpr std::string_view kDescriptionStart = "<FONT FACE=\"ARIAL\" SIZE=\"2\">";
inline constexpr std::string_view kDescriptionEnd = "</font>";
inline constexpr std::string_view kLegendRowEnd = "</TR>";

// What each of the applet's seven buttons does, buttons 1 to 7.
inline constexpr std::string_view kButtonDescriptions[] = {
    "&icirc;nceputul seriei de mut&atilde;ri",
    "efectueaza toate mut&atilde;rile &icirc;n sens invers p&acirc;n&atilde; la &icirc;nceput",
    "efectueaz&atilde; &icirc;n sens invers mutarea precedent&atilde;",
    "Opreste efectuarea sirului de mut&atilde;ri",
    "efectueaz&atilde; urm&atilde;toarea mutare",
    "efectueaza toate mut&atilde;rile p&acirc;n&atilde; la final",
    "Salt la pozitia final&atilde;",
};

// After the legend; no cell end stands between the inner table and its row.
inline constexpr std::string_view kLegendClosing[] = {"</TABLE>", "</TR>", "</TABLE>"};

// Around the copied move list, and around the red message in its place.
inline constexpr std::string_view kMoveListStart = "<BR><B><FONT face=\"ARIAL\" size=\"3\">";
inline constexpr std::string_view kMoveListEnd = "</FONT></B>";
inline constexpr std::string_view kErrorStart =
    "<BR><B><FONT face=\"ARIAL\" size=\"4\" color=\"#FF0000\">";
inline constexpr std::string_view kErrorEnd = "</font></B>";
inline constexpr std::string_view kPageClosing[] = {"</BODY>", "</HTML>"};

}  // namespace qaro::text

#endif  // QARO_TEXT_PAGE_H_

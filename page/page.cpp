#include "page/page.h"

#include "page/page_settings.h"

namespace qaro {

namespace {

constexpr std::string_view kClosingLines[] = {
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

// What each of the applet's seven buttons does, buttons 1 to 7.
constexpr std::string_view kButtonDescriptions[] = {
    "&icirc;nceputul seriei de mut&atilde;ri",
    "efectueaza toate mut&atilde;rile &icirc;n sens invers p&acirc;n&atilde; la &icirc;nceput",
    "efectueaz&atilde; &icirc;n sens invers mutarea precedent&atilde;",
    "Opreste efectuarea sirului de mut&atilde;ri",
    "efectueaz&atilde; urm&atilde;toarea mutare",
    "efectueaza toate mut&atilde;rile p&acirc;n&atilde; la final",
    "Salt la pozitia final&atilde;",
};

void AppendLine(std::string& text, std::string_view line) {
  text.append(line);
  text.append("\r\n");
}

// The closing lines, the legend rows and the three closing tags that both
// ends of the page share.
std::string ClosingPartAndLegend() {
  std::string text;
  for (std::string_view line : kClosingLines) AppendLine(text, line);
  int button = 1;
  for (std::string_view description : kButtonDescriptions) {
    AppendLine(text, "<TR>");
    AppendLine(text, button == 1 ? "<TD align=\"left\" width=\"60\">" : "<TD align=\"left\">");
    AppendLine(text, "<FONT FACE=\"ARIAL\" SIZE=\"2\"><B>Buton " + std::to_string(button) +
                         ":</B></FONT>");
    AppendLine(text, "</TD>");
    AppendLine(text, "<TD align=\"left\">");
    AppendLine(text, "<FONT FACE=\"ARIAL\" SIZE=\"2\">" + std::string(description) + "</font>");
    AppendLine(text, "</TD>");
    AppendLine(text, "</TR>");
    ++button;
  }
  AppendLine(text, "</TABLE>");
  AppendLine(text, "</TR>");
  AppendLine(text, "</TABLE>");
  return text;
}

// The move log as the page shows it: every underscore as "-".
Status CopyLog(Disk& disk, const std::string& log_name, std::size_t log_size,
               WritableFile& page) {
  std::unique_ptr<ReadableFile> log;
  Status status = disk.OpenRead(log_name, &log);
  if (!status.ok()) return status;
  char buffer[4096];
  std::size_t left = log_size;
  while (left > 0) {
    std::size_t got = 0;
    status = log->Read(buffer, left < sizeof buffer ? left : sizeof buffer, &got);
    if (!status.ok()) return status;
    if (got == 0) break;
    for (std::size_t i = 0; i < got; ++i) {
      if (buffer[i] == '_') buffer[i] = '-';
    }
    status = page.Append(std::string_view(buffer, got));
    if (!status.ok()) return status;
    left -= got;
  }
  return log->Close();
}

}  // namespace

Status BeginPage(Disk& disk, const std::string& name, std::string_view program,
                 const AppletCodes& codes, std::unique_ptr<WritableFile>* page) {
  Status status = disk.Create(name, page);
  if (!status.ok()) return status;
  const std::string generator(program);
  std::string text;
  AppendLine(text, "<HTML>");
  AppendLine(text, "<HEAD>");
  AppendLine(text, "<TITLE>Rezolvarea Cubului Rubik, generat&atilde; de " + generator + "</TITLE>");
  AppendLine(text, "<META content=\"" + generator + "\" name=GENERATOR>");
  AppendLine(text, "<META content=\"" + std::string(kPageAuthor) + "\" name=COPYRIGHT>");
  AppendLine(text, "<META content=\"" + std::string(kPageContact) + "\" name=CONTACT>");
  AppendLine(text, "</HEAD>");
  AppendLine(text, "<BODY bgColor=#ffffff>");
  AppendLine(text, "<TABLE align=\"CENTER\" border=\"0\" cellspacing=\"0\" cellpadding=\"0\" width=\"40%\">");
  AppendLine(text, "<TR>");
  AppendLine(text, "<TD align=\"center\">");
  text.append("<APPLET align=CENTER code=lrubik.class height=145 width=125><PARAM NAME=\"pos\" VALUE=\"");
  text.append(codes.data(), codes.size());
  text.append("\"><PARAM NAME=\"move\" VALUE=\"");
  return (*page)->Append(text);
}

Status FinishPage(Disk& disk, WritableFile& page, WritableFile& log,
                  const std::string& log_name, std::size_t log_size) {
  std::string text = ClosingPartAndLegend();
  AppendLine(text, "<BR><B><FONT face=\"ARIAL\" size=\"3\">");
  Status status = page.Append(text);
  if (status.ok()) status = log.Close();
  if (status.ok()) status = CopyLog(disk, log_name, log_size, page);
  if (status.ok()) status = page.Append("</FONT></B>\r\n</BODY>\r\n</HTML>\r\n");
  if (status.ok()) status = page.Close();
  return status;
}

Status FinishPageWithError(WritableFile& page, std::string_view message) {
  std::string text = ClosingPartAndLegend();
  text.append("<BR><B><FONT face=\"ARIAL\" size=\"4\" color=\"#FF0000\">");
  text.append(message);
  text.append("</font></B>");
  AppendLine(text, "</BODY>");
  AppendLine(text, "</HTML>");
  Status status = page.Append(text);
  if (status.ok()) status = page.Close();
  return status;
}

}  // namespace qaro

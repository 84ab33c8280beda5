// The page's answers about a smart cube: one notification decoded and put
// into the frame of the entered cube, so that the page names the turns as it
// names the solution's moves (applet tokens) and compares the cube's state
// with the one it expects; and the texts of following with a smart cube.
#ifndef QARO_PAGE_ANSWERS_SMART_ANSWER_H_
#define QARO_PAGE_ANSWERS_SMART_ANSWER_H_

#include <string>
#include <string_view>

namespace qaro {

// The bytes of a notification's answer: the make's letter ('g' Giiker, 'h'
// the Giiker's answers to requests, 'c' GoCube, 'n' '3' '4' GAN of the
// second, third and fourth generations, 'm' the MoYu AI 2023 in the second's
// form, or 'a' for the manufacturer data a GAN cube advertised), the entered
// net as
// nine CR LF lines, for a GAN cube its MAC address as typed (17 bytes,
// "AB:12:CD:34:EF:56") and two bytes: 1 and the turn count of the last
// message heard that told one, or 0 0; then the notification (or the
// advertised data). Answers {ok, fault ("" or "scurt", "cadru", "suma",
// "zgomot", "adresa"), turns: [[token, undo token, time], ...] (a half turn
// as two quarter turns), net (the cube's whole state drawn in the entered
// net's frame, or ""), codes (the same as the 54 codes of a pos value, or
// ""), battery (-1 when not told), count (a GAN message's turn count, else
// -1), ask (the byte values of each request the page is to write to the
// cube), mac (the advertised address, "AB:12:CD:34:EF:56", or "")}. An
// empty notification asks what to write on connecting: a GoCube's or a GAN
// cube's request for its whole state, then for its battery; the Giiker's
// (letter 'h') for its battery. A GAN cube's
// turns are those since the count given, at most its last seven; when more
// were lost, ask holds the request for its state. A cube is held with the
// entered cube's centres where the page asks for them, so each face the
// cube names is the face of the entered net whose centre has that face's
// colour in the default colours.
std::string SmartCubeAnswer(std::string_view input);

// {key: text, ...} of text/smart_cube.h.
std::string SmartCubeTextsAnswer();

}  // namespace qaro

#endif  // QARO_PAGE_ANSWERS_SMART_ANSWER_H_

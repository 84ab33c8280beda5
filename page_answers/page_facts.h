// The facts about the cube that the tutor page shows but never decides: the
// palette with each letter's applet code and colour word, the net's size
// and its frame cell, the scan order and where a face's centre is in it,
// the files a run reads and writes, the words for each kind of impossible
// piece, where each face's centre is in a pos value and each turn's
// inverse. They travel in the replay facts answer, so that the page's
// scripts keep no cube fact of their own.
#ifndef QARO_PAGE_ANSWERS_PAGE_FACTS_H_
#define QARO_PAGE_ANSWERS_PAGE_FACTS_H_

#include <string>
#include <string_view>

namespace qaro {

// Appends to out, inside an open JSON object, after at least one field:
// ,"palette":[{"letter":"V","code":"a","word":"verde"},..],
//  "no_colour":{"code":"g","word":"gri"},
//  "net":{"rows":9,"columns":12,"frame":".","unpainted":"?"},
//  "scan":{"faces":"FRBLUD","centre":4},
//  "files":{"input":"CUBE_IN.TXT","outputs":["Rezolv.txt",..]},
//  "pieces":{"necunoscuta":"are culori ..",..},
//  "centres":{"U":n,..} (the pos index of each face's centre sticker),
//  "inverse":{"F1":"F3",..}
void AppendPageFacts(std::string& out);

// Appends ,"codes":"..." to out: the applet code of each cell of rows (a
// grid's rows run together), so that the page colours a painted or read
// sticker as the program reads it, lower-case letters too.
void AppendCellCodes(std::string& out, std::string_view rows);

}  // namespace qaro

#endif  // QARO_PAGE_ANSWERS_PAGE_FACTS_H_

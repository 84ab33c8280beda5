// Where the faces of the cube lie, for the page that draws it: the face
// letter of each axis and layer, the faces a person holding the cube sees in
// front, on top and on the right, and the centre coordinate. The page's camera and its back view are
// built from these, so that no script keeps a face letter of its own.
#ifndef QARO_PAGE_ANSWERS_CUBE_FRAME_FACTS_H_
#define QARO_PAGE_ANSWERS_CUBE_FRAME_FACTS_H_

#include <string>

namespace qaro {

// Appends to an open JSON object:
// ,"faces":{"L":{"axis":0,"layer":1},..},"front":"F","up":"U","right":"R",
//  "centre":2
void AppendCubeFrameFacts(std::string& out);

}  // namespace qaro

#endif  // QARO_PAGE_ANSWERS_CUBE_FRAME_FACTS_H_

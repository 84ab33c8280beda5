// The one element maker of the page's scripts: a new element of a tag, with
// its class and its words when given.
(function (root) {
  'use strict';

  root.QaroMake = function (tag, className, text) {
    var node = document.createElement(tag);
    if (className) node.className = className;
    if (text !== undefined) node.textContent = text;
    return node;
  };
})(this);

// Reading aloud while following: each move in its words and, at a new
// sub-step, its sentence first, by a Romanian voice of the device (its
// language starting with "ro"; the page never asks the network for one).
// Where there is none the page says so once and the option stays off.
(function (root) {
  'use strict';

  function $(id) { return document.getElementById(id); }

  function romanian(synth) {
    return synth.getVoices().filter(function (v) { return /^ro/i.test(v.lang) && v.localService !== false; })[0] || null;
  }

  function create(model, follow) {
    var facts = model.facts;
    var box = $('voce');
    var note = $('voce-nota');
    var synth = root.speechSynthesis || null;
    var voice = null;
    var said = { step: null, token: null, at: null };

    function say(text) {
      var u = new root.SpeechSynthesisUtterance(text);
      u.voice = voice;
      u.lang = voice.lang;
      synth.speak(u);
    }

    function refuse() {
      box.checked = false;
      model.set({ speech: false });
      if (!note.hidden) return;
      note.textContent = 'Acest browser nu are o voce în limba română: mutările nu pot fi citite cu voce tare.';
      note.hidden = false;
    }

    // Voices may come a moment after the page opens.
    function turnOn() {
      voice = synth ? romanian(synth) : null;
      if (voice) {
        model.set({ speech: true });
        return;
      }
      if (!synth) return refuse();
      synth.addEventListener('voiceschanged', function once() {
        synth.removeEventListener('voiceschanged', once);
        voice = romanian(synth);
        if (voice && box.checked) model.set({ speech: true });
        else refuse();
      });
      if (synth.getVoices().length > 0) refuse();
    }

    box.addEventListener('change', function () {
      if (box.checked) turnOn();
      else model.set({ speech: false });
    });

    model.watch(['speech', 'follow', 'solution', 'position', 'mend'], function (state) {
      if (!state.speech || !state.follow || state.solution === null || state.position.animating !== null) return;
      var asked = follow.asked();
      var where = state.position.index + ':' + (state.mend ? state.mend.at : '');
      if (!asked || (said.at === where && said.token === asked.token)) return;
      synth.cancel();
      if (asked.step !== null && asked.step !== said.step) say(root.QaroWalk.heading(state.solution.walk.steps[asked.step]));
      if (asked.mend && state.mend.at === 0) say(state.mend.why);
      say(facts.turns[asked.token].words);
      said = { step: asked.step !== null ? asked.step : said.step, token: asked.token, at: where };
    });
    model.watch(['solution'], function () { said = { step: null, token: null, at: null }; });
  }

  root.QaroFollowVoice = { create: create };
})(this);

// The first script of the page, in the oldest syntax, so that a browser too old for the program
// still says why it does not start: a blank page, or errors silently dropped for want of the
// error box, tells a pupil nothing. It also reports to the console whatever the page's security
// policy refuses, from the first element on, where a developer who adds something the policy
// does not allow sees it at once.
(function () {
  "use strict";
  var refused = window.pondrelRefused = [];
  document.addEventListener("securitypolicyviolation", function (event) {
    var directive = event.effectiveDirective || event.violatedDirective;
    refused.push(directive);
    console.error("The page's security policy refused " + (event.blockedURI || "an inline part") + " (" + directive + ")");
  });
  // What this page needs: the page that stands alone also inflates its own files.
  var needs = NEEDS;
  var has = {
    "WebAssembly": typeof WebAssembly === "object" && typeof WebAssembly.instantiate === "function",
    "DecompressionStream": typeof DecompressionStream === "function",
    "<dialog>": typeof HTMLDialogElement === "function" && typeof HTMLDialogElement.prototype.showModal === "function",
    "ResizeObserver": typeof ResizeObserver === "function"
  };
  var missing = [];
  for (var i = 0; i < needs.length; ++i) if (!has[needs[i]]) missing.push(needs[i]);
  if (!missing.length) return;
  // The program's scripts see this and do not start.
  window.pondrelUnsupported = missing;
  document.addEventListener("DOMContentLoaded", function () {
    document.getElementById("Missing").textContent = missing.join("、");
    document.getElementById("FormMain").hidden = true;
    document.getElementById("Unsupported").hidden = false;
  });
})();

// The node variant's stand-in for the browser's navigator, which SDL asks for the preferred
// languages and game pads: the languages come from the host's locale, as on the desktop.
if (typeof navigator === 'undefined') {
  var locale = (process.env.LC_ALL || process.env.LC_MESSAGES || process.env.LANG || '').split('.')[0];
  globalThis.navigator = { languages: locale && locale !== 'C' && locale !== 'POSIX' ? [locale.replace('_', '-')] : [] };
}

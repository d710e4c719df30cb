// ESLint for the game's JavaScript (scripts/lint): ESLint's recommended rules, which find real
// faults (undefined names, unused variables, unreachable code, duplicate keys), and no rules
// of style.
import js from '@eslint/js';
import globals from 'globals';

export default [
  js.configs.recommended,
  {
    // An emscripten --js-library: a plain script run inside the generated page's code, which
    // supplies mergeInto and LibraryManager, and the runtime's HEAPU8 and UTF8ToString.
    files: ['web/*.js'],
    languageOptions: {
      sourceType: 'script',
      globals: { ...globals.browser, ...globals.serviceworker, mergeInto: 'readonly', LibraryManager: 'readonly',
                 HEAPU8: 'readonly', UTF8ToString: 'readonly' },
    },
  },
  {
    // An emscripten --pre-js: run inside the generated index.js, before the runtime reads
    // Module, with the runtime's file system and run dependencies in scope.
    files: ['web/content.js'],
    languageOptions: {
      globals: { Module: 'writable', FS: 'readonly', addRunDependency: 'readonly',
                 removeRunDependency: 'readonly' },
    },
  },
  {
    // Node modules that drive Chromium: the functions they hand to page.evaluate run in the page.
    files: ['web/*.mjs', 'bench/*.mjs', 'tests/web/**/*.mjs'],
    languageOptions: {
      sourceType: 'module',
      globals: { ...globals.node, ...globals.browser },
    },
  },
];

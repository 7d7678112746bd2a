// Bundles the page with esbuild into a folder that works opened from disk
// (file://) or from any static server:
//   node web/build.mjs --module <symdiff_web.js> --out <folder>
// writes index.html, app.js, app.css and KaTeX's fonts (fonts/, WOFF2 only,
// which every browser that runs the page reads) there. The worker (worker.js with the
// module, which holds its WebAssembly) is bundled first and goes into app.js
// as text, from which the page starts it; classic scripts only, since
// browsers load no module scripts from file://.
import * as esbuild from 'esbuild';
import {copyFile, mkdir, readFile, rm} from 'node:fs/promises';
import path from 'node:path';
import {fileURLToPath} from 'node:url';
import {parseArgs} from 'node:util';

const here = path.dirname(fileURLToPath(import.meta.url));
const {values: options} = parseArgs({
  options: {module: {type: 'string'}, out: {type: 'string'}},
});
if (!options.module || !options.out) {
  console.error('usage: node build.mjs --module <symdiff_web.js> --out <folder>');
  process.exit(2);
}
const modulePath = path.resolve(options.module);
const out = path.resolve(options.out);

const common = {
  bundle: true,
  format: 'iife',
  platform: 'browser',
  target: ['es2020'],
  minify: true,
  legalComments: 'none',
  logLevel: 'warning',
};

// Resolves the module's import name to the file the build made.
const modulePlugin = {
  name: 'symdiff-module',
  setup(build) {
    build.onResolve({filter: /^symdiff-module$/}, () => ({path: modulePath}));
  },
};

const worker = await esbuild.build({
  ...common,
  entryPoints: [path.join(here, 'src/worker.js')],
  plugins: [modulePlugin],
  write: false,
});

const workerSourcePlugin = {
  name: 'symdiff-worker-source',
  setup(build) {
    build.onResolve({filter: /^symdiff-worker-source$/},
                    () => ({path: 'worker', namespace: 'symdiff-worker'}));
    build.onLoad({filter: /.*/, namespace: 'symdiff-worker'},
                 () => ({contents: worker.outputFiles[0].text, loader: 'text'}));
  },
};

// KaTeX's style sheet names each font in three formats; the page ships the
// first, WOFF2, alone.
const woff2OnlyPlugin = {
  name: 'symdiff-woff2-only',
  setup(build) {
    build.onLoad({filter: /katex(\.min)?\.css$/}, async (args) => {
      const css = await readFile(args.path, 'utf8');
      return {
        contents: css.replace(/,\s*url\([^)]*\.(woff|ttf)\)\s*format\("(woff|truetype)"\)/g, ''),
        loader: 'css',
      };
    });
  },
};

await rm(path.join(out, 'fonts'), {recursive: true, force: true});
await mkdir(out, {recursive: true});
await esbuild.build({
  ...common,
  entryPoints: [path.join(here, 'src/main.js')],
  outfile: path.join(out, 'app.js'),
  plugins: [workerSourcePlugin, woff2OnlyPlugin],
  loader: {'.woff2': 'file'},
  assetNames: 'fonts/[name]',
});
await copyFile(path.join(here, 'src/index.html'), path.join(out, 'index.html'));
// The licences of what the page holds: the project's,
await copyFile(path.join(here, '../LICENSE'), path.join(out, 'LICENSE'));
// And those of the npm packages bundled into it (the bundle drops their
// comments): KaTeX with its fonts, and uPlot, both MIT.
for (const name of ['katex', 'uplot']) {
  await copyFile(path.join(here, 'node_modules', name, 'LICENSE'), path.join(out, `LICENSE.${name}`));
}

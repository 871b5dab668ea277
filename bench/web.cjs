// Figures of the web site (make web), in Debian's headless chromium on a
// loopback server: the bytes each program's page costs, gzipped; the time
// from the page's start to its first full screen (median of 5 loads); the
// time from a key event to its changed cells on the canvas and to the next
// frame, for the first key a fresh page takes (median of 5 loads) and for
// later ones (median of 20 keys); the script time of idle pages over 10 s;
// and Lighthouse's scores for each program's page (its default: a phone
// on a slow link, simulated).
'use strict';

const fs = require('node:fs');
const path = require('node:path');
const {pathToFileURL} = require('node:url');
const zlib = require('node:zlib');
const c = require('../tests/web/comun.cjs');

const SITIO = process.env.WEB_SITIO;
const PROGRAMAS = ['arboles', 'campos', 'colas'];

const gz = (f) => zlib.gzipSync(fs.readFileSync(path.join(SITIO, f)), {level: 9}).length;
const mediana = (v) => [...v].sort((a, b) => a - b)[Math.floor(v.length / 2)];

// Every canvas copy is timed, and every key event.
function cronometra() {
  window.pintadas = [];
  window.teclas = [];
  const put = CanvasRenderingContext2D.prototype.putImageData;
  CanvasRenderingContext2D.prototype.putImageData = function(img, dx, dy, x, y, w, h) {
    put.call(this, img, dx, dy, x, y, w, h);
    window.pintadas.push({t: performance.now(), w, h});
  };
  window.addEventListener('keydown', (e) => window.teclas.push(e.timeStamp), true);
}

async function main() {
  console.log('Web site (build-web/site), headless chromium, loopback server');
  const compartidos = ['pagina.js', 'lecciones.js', 'ventanas.css', 'cp437.fnt', 'index.html', 'sw.js',
                       'manifest.webmanifest', 'icono.svg'];
  const comun = compartidos.reduce((n, f) => n + gz(f), 0);
  console.log('  gzip bytes per program (HTML + JS + WASM; shared script, style, font, index, ' +
              'service worker, manifest, icon: ' + comun + ')');
  for (const p of PROGRAMAS) {
    const html = gz(p + '.html'), js = gz(p + '.js'), wasm = gz(p + '.wasm');
    console.log(`    ${p.padEnd(8)} ${String(html + js + wasm).padStart(7)}` +
                `   (html ${html}, js ${js}, wasm ${wasm})`);
  }

  const {srv, url} = await c.sirve();
  const b = await c.navegador();
  try {
    console.log('  page start to first full screen on the canvas, ms (median of 5, fresh cache each)');
    for (const p of PROGRAMAS) {
      const t = [];
      for (let i = 0; i < 5; ++i) {
        const ctx = await b.createBrowserContext();
        const page = await ctx.newPage();
        await page.evaluateOnNewDocument(cronometra);
        await page.goto(url + p + '.html');
        await c.enCalma(page);
        t.push(await page.evaluate(() => window.pintadas.find((x) => x.w === 640 && x.h === 400).t));
        await ctx.close();
      }
      console.log(`    ${p.padEnd(8)} ${mediana(t).toFixed(1).padStart(7)}   (${t.map((x) => x.toFixed(0)).join(' ')})`);
    }

    // The key's time: from its event to the first copy to the canvas after
    // it, and to the frame that shows it.
    const tiempoDeTecla = async (page, tecla) => {
      await page.evaluate(() => {
        window.pintadas = [];
        window.teclas = [];
      });
      await c.paso(page, 'tecla ' + tecla);
      return page.evaluate(() => new Promise((listo) => requestAnimationFrame((f) => listo(
          {tecla: window.teclas[window.teclas.length - 1], pinta: window.pintadas[0] && window.pintadas[0].t, frame: f}))));
    };

    const teclas = [['colas', 'F1', 'Escape'], ['arboles', 'Alt+KeyC', 'Escape'], ['campos', 'F3', 'Escape']];
    console.log('  the first key of a fresh page: event to its cells on the canvas / to the next frame, ms (median of 5)');
    for (const [p, ida] of teclas) {
      const pintado = [], frame = [];
      for (let i = 0; i < 5; ++i) {
        const ctx = await b.createBrowserContext();
        const page = await ctx.newPage();
        await page.setViewport({width: 1600, height: 700});
        await page.evaluateOnNewDocument(cronometra);
        await page.goto(url + p + '.html');
        await c.enCalma(page);
        const r = await tiempoDeTecla(page, ida);
        pintado.push(r.pinta - r.tecla);
        frame.push(r.frame - r.tecla);
        await ctx.close();
      }
      console.log(`    ${p.padEnd(8)} ${mediana(pintado).toFixed(2).padStart(7)} / ${mediana(frame).toFixed(1)}` +
                  `   (${ida}; frames ${frame.map((x) => x.toFixed(0)).join(' ')})`);
    }

    console.log('  key event to its cells on the canvas / to the next frame, ms (median of 20)');
    for (const [p, ida, vuelta] of teclas) {
      const page = await c.abre(b, url, p);
      await page.evaluate(cronometra);
      const pintado = [], frame = [];
      for (let i = 0; i < 20; ++i) {
        const r = await tiempoDeTecla(page, i % 2 === 0 ? ida : vuelta);
        if (r.pinta === undefined) continue;
        pintado.push(r.pinta - r.tecla);
        frame.push(r.frame - r.tecla);
      }
      console.log(`    ${p.padEnd(8)} ${mediana(pintado).toFixed(2).padStart(7)} / ${mediana(frame).toFixed(1)}` +
                  `   (${ida} and ${vuelta} in turn)`);
      await page.close();
    }

    console.log('  script time of an idle page over 10 s, ms, and style recalculations ' +
                '(arboles wakes for its clock; the last page, in front, has its text cursor blinking)');
    const paginas = [];
    for (const [p, pasos] of [['arboles', []], ['campos', []], ['colas', []], ['campos', ['tecla F3', 'texto in']]]) {
      const page = await c.abre(b, url, p);
      for (const s of pasos) await c.paso(page, s);
      const cdp = await page.target().createCDPSession();
      await cdp.send('Performance.enable');
      paginas.push({p: pasos.length ? p + ', Nuevo dato open' : p, page, cdp});
    }
    const metrica = async (cdp) => {
      const {metrics} = await cdp.send('Performance.getMetrics');
      const m = Object.fromEntries(metrics.map((x) => [x.name, x.value]));
      return {script: m.ScriptDuration * 1000, tareas: m.TaskDuration * 1000, estilos: m.RecalcStyleCount};
    };
    const antes = await Promise.all(paginas.map((x) => metrica(x.cdp)));
    await new Promise((r) => setTimeout(r, 10000));
    const despues = await Promise.all(paginas.map((x) => metrica(x.cdp)));
    paginas.forEach((x, i) => {
      console.log(`    ${x.p.padEnd(8)} script ${(despues[i].script - antes[i].script).toFixed(2).padStart(6)}` +
                  `   all tasks ${(despues[i].tareas - antes[i].tareas).toFixed(2)}` +
                  `   style recalculations ${despues[i].estilos - antes[i].estilos}`);
    });
    for (const x of paginas) await x.page.close();

    // Lighthouse drives the same browser through its debugging port.
    const {default: lighthouse} = await import(pathToFileURL(require.resolve('lighthouse/core/index.js')));
    const {version} = require('lighthouse/package.json');
    const port = Number(new URL(b.wsEndpoint()).port);
    console.log(`  Lighthouse ${version} (a phone on a slow link, simulated): scores; largest paint, layout shift, blocking time`);
    for (const p of PROGRAMAS) {
      const {lhr} = await lighthouse(url + p + '.html', {port, output: 'json', logLevel: 'error'});
      const nota = (k) => (lhr.categories[k].score === null ? '-' : Math.round(lhr.categories[k].score * 100));
      const a = lhr.audits;
      console.log(`    ${p.padEnd(8)} performance ${nota('performance')}, accessibility ${nota('accessibility')}, ` +
                  `best practices ${nota('best-practices')}, SEO ${nota('seo')}; ` +
                  `${a['largest-contentful-paint'].displayValue}, ${a['cumulative-layout-shift'].displayValue}, ` +
                  `${a['total-blocking-time'].displayValue}`);
    }
  } finally {
    await b.close();
    srv.close();
  }
}

main().catch((e) => {
  console.error(e);
  process.exit(1);
});
